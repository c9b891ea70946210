#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/AppHarness.h"

namespace snakes_ladder_testing {

using nlohmann::json;
using parlor::testing::AppHarness;

// Walks a fresh app from its first start into the Snakes & Ladders menu.
void OpenGame(AppHarness& app);

json Level(AppHarness& app);
json Seats(AppHarness& app);
std::string GameScreen(AppHarness& app);
int Coins(AppHarness& app);
void WaitForScreen(AppHarness& app, const std::string& screen, double timeout = 15);

// Opens the mode panel of a game type from the menu ("Classic", "Adder", "Slides").
void OpenModePanel(AppHarness& app, const std::string& type);
// From the mode panel: the match against the computer at the current stake, through the search to play.
void StartComputerMatch(AppHarness& app);

// The square a token rests on after a roll from `from` on the board the match plays.
int Landing(const json& level, int from, int roll);
// The fewest rolls that take a token from `from` to square 100 on the current board.
std::vector<int> FastestRolls(const json& level, int from);
// The roll that leaves a token lowest, never on square 100.
int SlowestRoll(const json& level, int from);

// Steps until it is `seat`'s turn, no token moves and its die can be rolled.
void WaitForTurn(AppHarness& app, int seat, double timeout = 20);
// Forces the next die and rolls it by a tap, then waits until the turn has passed or the match ended.
void Roll(AppHarness& app, int number);

}  // namespace snakes_ladder_testing
