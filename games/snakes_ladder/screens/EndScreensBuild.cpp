/*
 * Builds the pause screen, the win screen and the overlay for a lost connection. Each screen
 * builder creates the panel, adds its component, then hands that component references to the parts
 * it changes later. Buttons reach the component through Call, so the component has to exist before
 * its buttons are made.
 */
#include "engine/ui/Build.h"
#include "games/snakes_ladder/screens/BuildKit.h"
#include "games/snakes_ladder/screens/Pause.h"
#include "games/snakes_ladder/screens/ScreensBuild.h"
#include "games/snakes_ladder/screens/WinScreen.h"

namespace Snakes_Ladder::Scripts::Screens {

using namespace engine;
using namespace Kit;

namespace {
void BuildPause(GameObject* screens) {
    auto screen = Backdrop(screens, "Pause", "bg/snakes_ladder/2");
    auto* pause = screen.go->AddComponent<Pause>();
    Title(screen, "title", "Paused", 520, 96);
    Button(screen, "continueButton", "Pause.OnContinue", Call(pause, [](Pause& p) { p.OnContinue(); }), "Continue", 0, 200, 560, 160, kGreen, 60);
    auto sound = Button(screen, "soundButton", "Pause.ToggleSound", Call(pause, [](Pause& p) { p.ToggleSound(); }), "", 0, -10, 170, 170, kBlue);
    // Both icons share the button's centre and start out visible here; the component holds a
    // reference to each, so it can show them separately.
    pause->soundOn = Ref<GameObject>(ui::Picture(sound, "soundOn", "icon/sound_on", 120, 120).go);
    pause->soundOff = Ref<GameObject>(ui::Picture(sound, "soundOff", "icon/sound_off", 120, 120).go);
    Button(screen, "homeButton", "Pause.OnBack", Call(pause, [](Pause& p) { p.OnBack(); }), "Leave Match", 0, -230, 560, 160, kRed, 60);
}

void BuildWin(GameObject* screens) {
    // See-through, so the confetti drawn in the world behind it shows.
    auto screen = ui::Panel(screens, "WinScreen", Color::Rgb(0x0E1A12, 0.72f));
    auto* win = screen.go->AddComponent<WinScreen>();
    auto congrats = Title(screen, "congratulations", "Congratulations!", 700, 90, kGold);
    win->congratulations = Ref<GameObject>(congrats.go);
    auto lost = Title(screen, "youLost", "You Lost", 700, 90, kRed);
    win->youLost = Ref<GameObject>(lost.go);
    // Shares its height with the congratulations title, so only one of the two may be visible; the
    // winning title is the initial one.
    lost.Active(false);

    auto coins = ui::Label(screen, "coinText", "2500", 48, Color::Rgb(kGold));
    coins.Anchor(1, 1).Pos(-140, -70).Size(240, 80);
    win->coinText = Ref<Text>(coins.text());
    ui::Picture(screen, "coinIcon", "icon/coin", 70, 70).Anchor(1, 1).Pos(-290, -70);

    // The first avatar is the larger, 260 against 170, and stands on the left. Its index in the
    // name and in the avatars array is the same.
    for (int i = 0; i < 2; ++i) {
        auto a = ui::Picture(screen, "winAvatar" + std::to_string(i), "avatar/1", i == 0 ? 260.f : 170.f, i == 0 ? 260.f : 170.f)
                     .Pos(i == 0 ? -200.f : 220.f, 450);
        win->avatars[static_cast<size_t>(i)] = Ref<Image>(a.image());
    }
    const char* ranks[] = {"1st", "2nd", "3rd", "4th"};
    // Rows are 120 high and 145 apart, at y 230, 85, -60 and -205, which leaves a gap of 25. All
    // four are built whatever the number of seats.
    for (int i = 0; i < 4; ++i) {
        auto row = ui::Panel(screen, "rankRow" + std::to_string(i), Color::Rgb(kPanel, 0.92f)).Round(30).NoRaycast();
        // Clears the layout the panel came with, so it has to run before Size and Pos; after them
        // it would wipe their values.
        row.go->rect = {};
        row.Size(760, 120).Pos(0, 230.f - 145.f * static_cast<float>(i));
        auto rank = ui::Label(row, "rank", ranks[i], 50, Color::Rgb(kOrange));
        rank.Anchor(0, 0.5f).Size(140, 100).Pos(90, 0).text()->bold = true;
        // Appended in loop order, so rankings[i] and leaderBoardTxt[i] belong to the same row.
        win->rankings.emplace_back(rank.go);
        auto name = ui::Label(row, "leaderBoardTxt" + std::to_string(i), "", 52, Color::Rgb(kInk));
        name.Size(520, 100).Pos(60, 0);
        win->leaderBoardTxt[static_cast<size_t>(i)] = Ref<Text>(name.text());
    }
    auto reward = Title(screen, "rewardText", "+200", -370, 80, kGold);
    win->rewardText = Ref<Text>(reward.text());
    auto dbl = Button(screen, "doubleRewardButton", "WinScreen.DoubleReward", Call(win, [](WinScreen& w) { w.DoubleReward(); }), "Double Reward",
                      0, -520, 620, 150, kOrange, 56);
    win->doubleReward = Ref<GameObject>(dbl.go);
    Button(screen, "playAgainButton", "WinScreen.PlayAgain", Call(win, [](WinScreen& w) { w.PlayAgain(); }), "Play Again", -200, -720, 360, 150,
           kGreen);
    Button(screen, "homeButton", "WinScreen.OnBack", Call(win, [](WinScreen& w) { w.OnBack(); }), "Home", 200, -720, 360, 150, kBlue);
    Button(screen, "rateButton", "WinScreen.RateUs", Call(win, [](WinScreen& w) { w.RateUs(); }), "Rate Us", 0, -870, 300, 100, 0x6D6D6D, 44);
}
}  // namespace

void BuildEndScreens(GameObject* screens, const SceneParts&) {
    BuildPause(screens);
    BuildWin(screens);
}

// Built under the given canvas instead of a screen, and returned hidden; the caller keeps the
// object in order to switch it on and off.
GameObject* BuildNoInternetOverlay(GameObject* canvas) {
    auto overlay = ui::Panel(canvas, "noInternet", Color::Rgb(0x000000, 0.75f));
    Title(overlay, "title", "No Internet Connection", 80, 64, kGold);
    ui::Label(overlay, "text", "Waiting for the connection to come back...", 44).Pos(0, -40).Size(900, 90);
    overlay.Active(false);
    return overlay.go;
}

}  // namespace Snakes_Ladder::Scripts::Screens
