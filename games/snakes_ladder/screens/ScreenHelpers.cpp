/*
 * Stateless helpers shared by the game's screens: button sound, stake charging, the board error
 * dialog, the reward label and the sound switches. Managers are fetched through their Instance on
 * each call, and a missing one is skipped.
 */
#include "games/snakes_ladder/screens/ScreenHelpers.h"

#include "economy/catalogue/LowBalanceNotice.h"
#include "engine/core/GameObject.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/rules/MatchTypes.h"
#include "games/snakes_ladder/screens/MultiplayerScreen.h"
#include "games/snakes_ladder/screens/ScreenManager.h"
#include "shell/entity/PlayerData.h"

namespace Snakes_Ladder::Scripts::Screens {

using Project::Scripts::Entity::PlayerData;

void Click() { Core::Sfx("btn_click"); }

void StakeAndSearch(int stake) {
    // A balance equal to the stake is enough: 500 coins cover a stake of 500 and leave 0.
    if (PlayerData::Coins() < stake) {
        Project::Scripts::Economy::ShowLowBalanceNotice();
        return;
    }
    if (auto* lm = Core::LevelManager::Instance.get()) lm->gameMode = Rules::kAgainstComputer;
    PlayerData::SetCoins(PlayerData::Coins() - stake);
    // WinScreen reads this value later and pays out twice as much.
    PlayerData::CurrentBet = stake;
    if (auto* sm = ScreenManager::Instance.get()) sm->Show<MultiplayerScreen>();
}

void ShowBoardError() { ShowDialog("Board Error", "The boards of this game could not be loaded.", "Okay"); }

std::string RewardLabel(int stake) { return "Reward : " + std::to_string(2 * stake); }

void ApplySoundSwitches() {
    if (auto* a = Core::AudioManager::Instance.get()) a->ApplySoundSwitches();
}

}  // namespace Snakes_Ladder::Scripts::Screens
