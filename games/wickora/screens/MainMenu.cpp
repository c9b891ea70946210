/*
 * Handles the home menu's buttons: a board choice stores its game type and moves to the Selection
 * screen, while the others open a dialog, another screen or the shell. Start and OnDestroy pair
 * the coin label's subscription, and each entry refreshes the avatar and the balance.
 */
#include "games/wickora/screens/MainMenu.h"

#include "framework/analytics/VQAnalytics.h"
#include "games/wickora/core/AudioManager.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/screens/ScreenHelpers.h"
#include "shell/base/ContentManager.h"
#include "shell/entity/PlayerData.h"
#include "shell/screens/BaseScreen.h"
#include "shell/screens/BaseScreenManager.h"

namespace Wickora::Scripts::Screens {

using Project::Scripts::Entity::PlayerData;

void MainMenu::Start() {
    // The menu builder sets coinsText only after adding this component, so the label is bound
    // here, before the subscription that uses it.
    coins_.label = coinsText;
    coins_.Subscribe();
}

void MainMenu::OnDestroy() { coins_.Unsubscribe(); }

engine::Routine MainMenu::EnterAsync(VQScreen*) {
    ApplySoundSwitches();
    if (auto* a = playerAvatar.get()) a->sprite = PlayerData::CurrentAvatar();
    RefreshCoins(coinsText);
    co_return;
}

void MainMenu::ChooseBoard(int gameType) {
    // Stored before Selection opens. Without a LevelManager the screen still changes, but the
    // choice is not recorded.
    if (auto* lm = Core::LevelManager::Instance.get()) lm->gameType = gameType;
    Core::Sfx("click");
    ShowScreen("Selection");
}

void MainMenu::OnCrick100Instruction() { ShowDialog("Info", "Roll the dice and Score 100 runs", "Okay"); }
void MainMenu::OnCrick200Instruction() { ShowDialog("Info", "Roll the dice and Score 200 runs quickly", "Okay"); }

void MainMenu::OnShopClicked() { ShowScreen("Shop"); }

void MainMenu::OnProfileClicked() {
    using Project::Scripts::Screens::BaseScreen;
    if (auto* sm = Project::Scripts::Screens::BaseScreenManager::Instance.get()) sm->SetScreen(BaseScreen::ProfileMenu());
}

void MainMenu::OnBack() {
    VQX::Analytics::VQAnalytics::OnGameExit("Wickora");
    if (auto* cm = Project::Scripts::Base::ContentManager::Instance.get()) cm->LoadBaseScene();
}

}  // namespace Wickora::Scripts::Screens
