#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/Labels.h"

namespace Snakes_Ladder::Scripts::Screens {

using Project::Scripts::Ui::RefreshCoins;
using Project::Scripts::Ui::SetActive;
using Project::Scripts::Ui::SetText;
using Project::Scripts::Ui::ShowDialog;

// The button sound of the game.
void Click();
// The low-balance notice, shown whenever a stake is above the balance.
// A board file was refused when the scene loaded, so no match of that type can start.
void ShowBoardError();
// A match against the computer: takes the stake and opens the opponent search; a stake
// above the balance shows the low-balance notice and charges nothing.
void StakeAndSearch(int stake);
// "Reward : {0}" and "+{0}" labels.
std::string RewardLabel(int stake);
// Mutes the game's effects and music as the profile's switches say.
void ApplySoundSwitches();

}  // namespace Snakes_Ladder::Scripts::Screens
