/*
 * Runs the game's home menu: it picks a game type, shows rules, and leads to the shop, the profile
 * or back to the shell. A mode button stores its type in the LevelManager and then opens the mode
 * panel, where play is chosen. Coins are refreshed on entry and every frame; the avatar is
 * refreshed on entry and when the profile closes.
 */
#include "games/snakes_ladder/screens/MainMenu.h"

#include "framework/analytics/VQAnalytics.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/screens/ModeSelScreen.h"
#include "games/snakes_ladder/screens/ScreenHelpers.h"
#include "games/snakes_ladder/screens/WinScreen.h"
#include "games/snakes_ladder/screens/shop/Shop.h"
#include "shell/base/ContentManager.h"
#include "shell/entity/PlayerData.h"
#include "shell/profile/ProfileMenu.h"
#include "shell/screens/BaseScreen.h"
#include "shell/screens/BaseScreenManager.h"

namespace Snakes_Ladder::Scripts::Screens {

using Project::Scripts::Entity::PlayerData;

engine::Routine MainMenu::EnterAsync(VQScreen* previous) {
    ApplySoundSwitches();
    SetPlayerAvatar();
    RefreshCoins(coinsText);
    if (auto* m = modeSelection.get()) m->gameObject().SetActive(false);
    // Coming from WinScreen, a set isExit means the player left for home: the panel stays closed
    // and the flag is cleared so it counts once. Otherwise the panel opens at once, with the game
    // type left as it was.
    if (auto* win = dynamic_cast<WinScreen*>(previous)) {
        if (win->isExit)
            win->isExit = false;
        else if (auto* m = modeSelection.get())
            m->gameObject().SetActive(true);  // back from "play again"
    }
    co_return;
}

void MainMenu::OpenModePanel(int gameType) {
    Click();
    if (auto* lm = Core::LevelManager::Instance.get()) lm->gameType = gameType;
    if (auto* m = modeSelection.get()) m->gameObject().SetActive(true);
}

// The numbers are game types, in the same order as infoImages and infoTexts.
void MainMenu::ClassicModeClicked() { OpenModePanel(0); }
void MainMenu::AdderModeClicked() { OpenModePanel(1); }
void MainMenu::SlidesModeClicked() { OpenModePanel(2); }

// Picture and text are checked separately against their own lists. An index outside them keeps the
// earlier content, but the panel still opens.
void MainMenu::OnInfoClicked(int index) {
    if (index >= 0 && index < static_cast<int>(infoImages.size()))
        if (auto* img = infoPanelImage.get()) img->sprite = infoImages[static_cast<size_t>(index)];
    if (index >= 0 && index < static_cast<int>(infoTexts.size())) SetText(infoPanelText, infoTexts[static_cast<size_t>(index)]);
    SetActive(infoPanel, true);
}

void MainMenu::OnInfoClose() { SetActive(infoPanel, false); }

void MainMenu::OnShopClicked() {
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<Shop>();
}

void MainMenu::OnProfileClicked() {
    using Project::Scripts::Screens::BaseScreen;
    // The profile belongs to the shell, so it opens through the shell's manager and not through
    // this game's ScreenManager.
    if (auto* sm = Project::Scripts::Screens::BaseScreenManager::Instance.get()) sm->SetScreen(BaseScreen::ProfileMenu());
}

void MainMenu::OnBack() {
    VQX::Analytics::VQAnalytics::OnGameExit("Snake&Ladder");
    if (auto* cm = Project::Scripts::Base::ContentManager::Instance.get()) cm->LoadBaseScene();
}

void MainMenu::SetPlayerAvatar() {
    if (auto* a = playerAvatar.get()) a->sprite = PlayerData::CurrentAvatar();
}

void MainMenu::Awake() {
    engine::Ref<MainMenu> self(this);
    // The listener captures a Ref instead of this and tests it before use. The token is kept
    // because OnDestroy needs it to remove the listener.
    profileClosedToken_ = Project::Scripts::Screens::ProfileMenu::OnProfileClosed.AddListener([self] {
        if (auto* m = self.get()) m->SetPlayerAvatar();
    });
}

void MainMenu::OnDestroy() { Project::Scripts::Screens::ProfileMenu::OnProfileClosed.RemoveListener(profileClosedToken_); }

// Polling keeps the label right when coins change while the menu is up, without a change event.
void MainMenu::Update() { RefreshCoins(coinsText); }

nlohmann::json MainMenu::Describe() const {
    auto* m = modeSelection.get();
    auto* info = infoPanel.get();
    return {{"modePanelShown", m && m->gameObject().activeSelf()}, {"infoShown", info && info->activeSelf()}};
}

}  // namespace Snakes_Ladder::Scripts::Screens
