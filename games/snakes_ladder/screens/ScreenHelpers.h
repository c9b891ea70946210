#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Snakes_Ladder::Scripts::Screens {

// The button sound of the game.
void Click();
void ShowDialog(const std::string& title, const std::string& text, const std::string& button);
// The low-balance notice, shown whenever a stake is above the balance.
// A board file was refused when the scene loaded, so no match of that type can start.
void ShowBoardError();
// A match against the computer: takes the stake and opens the opponent search; a stake
// above the balance shows the low-balance notice and charges nothing.
void StakeAndSearch(int stake);
// Writes the balance into a label when it changed.
void RefreshCoins(const engine::Ref<engine::Text>& label);
void SetText(const engine::Ref<engine::Text>& label, const std::string& text);
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on);
// "Reward : {0}" and "+{0}" labels.
std::string RewardLabel(int stake);
// Mutes the game's effects and music as the profile's switches say.
void ApplySoundSwitches();

}  // namespace Snakes_Ladder::Scripts::Screens
