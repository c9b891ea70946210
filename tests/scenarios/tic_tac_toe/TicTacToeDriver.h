#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/AppHarness.h"

namespace tic_tac_toe_testing {

using nlohmann::json;
using parlor::testing::AppHarness;

// Walks a fresh app from its first start into the Tic-Tac-Toe menu.
void OpenGame(AppHarness& app);

json Level(AppHarness& app);
// The game's stored statistics, as the statistics screen reads them.
json Statistics(AppHarness& app);
json State(AppHarness& app, const std::string& component);
std::string GameScreen(AppHarness& app);
void WaitForScreen(AppHarness& app, const std::string& screen, double timeout = 5);

// From the menu: picks the board size, opens pass-and-play, continues and puts the rules card away.
void StartPassAndPlay(AppHarness& app, const std::string& size = "3X3");
// From the menu: a game against the computer at `level` ("Easy", "Medium", "Hard").
void StartVsComputer(AppHarness& app, const std::string& level, const std::string& size = "3X3");
// Taps the cell at row r, column c.
json TapCell(AppHarness& app, int r, int c);
std::string Cell(AppHarness& app, int r, int c);
// What the screen shows: whether an object is active, a picture's sprite, a label's text.
bool Shown(AppHarness& app, const std::string& target);
std::string Sprite(AppHarness& app, const std::string& target);
std::string TextOf(AppHarness& app, const std::string& target);
// Sets the house ad network to fill and grant rewards, and lets its ads load.
void ReadyAds(AppHarness& app, bool reward = true);
// The sounds started since the last take.
std::vector<std::string> Sounds(AppHarness& app);

}  // namespace tic_tac_toe_testing
