/*
 * Builds the win screen and the connection overlay in code. The WinScreen component is added
 * first, and each widget it later needs is stored in one of its references as it is created. Text
 * left empty here has to be filled in at run time, and the buttons call back into the same
 * component.
 */
#include "games/wickora/screens/BuildKit.h"
#include "games/wickora/screens/ScreensBuild.h"
#include "games/wickora/screens/WinScreen.h"

namespace Wickora::Scripts::Screens {

using namespace engine;
using namespace Kit;

void BuildEndScreens(GameObject* screens, const SceneParts&) {
    auto screen = Backdrop(screens, "WinScreen");
    auto* win = screen.go->AddComponent<WinScreen>();
    auto title = Title(screen, "titleImage", "Congratulations!", 660, 90, kGold);
    win->titleImage = Ref<Text>(title.text());
    win->coinsText = CoinBalance(screen);
    // Object names count from 1 and array entries from 0, so "slot1" belongs to index 0 of crowns,
    // avatars, playerWinText and rewardText. These four must stay in step for a slot to show one
    // player.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        // The centres are 500 apart and each slot is 440 wide, which leaves a gap of 60 between
        // them.
        const float x = i == 0 ? -250.f : 250.f;
        auto slot = Box(screen, "slot" + n, kPanel, 440, 620, x, 120, 0.92f);
        slot.Round(40).NoRaycast();
        auto crown = ui::Picture(slot, "crown" + n, "icon/crown", 150, 150).Pos(0, 250);
        win->crowns[static_cast<size_t>(i)] = Ref<GameObject>(crown.go);
        auto avatar = ui::Picture(slot, "avatar" + n, "Avatar_1", 220, 220).Pos(0, 70);
        win->avatars[static_cast<size_t>(i)] = Ref<Image>(avatar.image());
        auto name = ui::Label(slot, "playerWinText" + n, "", 50, Color::Rgb(kInk));
        name.Pos(0, -110).Size(400, 90).text()->bold = true;
        win->playerWinText[static_cast<size_t>(i)] = Ref<Text>(name.text());
        auto reward = ui::Label(slot, "rewardText" + n, "", 60, Color::Rgb(kGreen));
        reward.Pos(0, -220).Size(400, 90).text()->bold = true;
        win->rewardText[static_cast<size_t>(i)] = Ref<Text>(reward.text());
    }
    auto dbl = Button(screen, "doubleReward", "WinScreen.DoubleReward", Call(win, [](WinScreen& w) { w.DoubleReward(); }), "Double Reward", 0,
                      -380, 620, 150, kOrange, 56);
    // This is the only button whose object is kept, so the component can reach it later; the
    // others need nothing beyond their callbacks.
    win->doubleReward = Ref<GameObject>(dbl.go);
    Button(screen, "playAgainButton", "WinScreen.PlayAgain", Call(win, [](WinScreen& w) { w.PlayAgain(); }), "Play Again", -200, -580, 360, 150,
           kGreen);
    Button(screen, "homeButton", "WinScreen.OnBack", Call(win, [](WinScreen& w) { w.OnBack(); }), "Home", 200, -580, 360, 150, kBlue);
    Button(screen, "rateButton", "WinScreen.RateUs", Call(win, [](WinScreen& w) { w.RateUs(); }), "Rate Us", 0, -760, 300, 100, 0x6D6D6D, 44);
}

GameObject* BuildNoInternetOverlay(GameObject* canvas) {
    auto overlay = ui::Panel(canvas, "noInternet", Color::Rgb(0x000000, 0.75f));
    Title(overlay, "title", "No Internet Connection", 80, 64, kGold);
    ui::Label(overlay, "text", "Waiting for the connection to come back...", 44).Pos(0, -40).Size(900, 90);
    // Built hidden; the returned object is the caller's handle for showing it when the connection
    // drops.
    overlay.Active(false);
    return overlay.go;
}

}  // namespace Wickora::Scripts::Screens
