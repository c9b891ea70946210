#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/AppHarness.h"

namespace sudoku_testing {

using nlohmann::json;
using parlor::testing::AppHarness;

// Walks a fresh app from its first start into the Sudoku play screen.
void OpenGame(AppHarness& app);

json Level(AppHarness& app);
// The game's stored statistics, as the statistics screen reads them.
json Statistics(AppHarness& app);
json Board(AppHarness& app);
json Play(AppHarness& app);
json Cell(AppHarness& app, int x, int y);
std::string GameScreen(AppHarness& app);
void WaitForScreen(AppHarness& app, const std::string& screen, double timeout = 5);

struct Pos {
    int x, y;
};
// Cells the player may fill, in board order.
std::vector<Pos> EmptyCells(AppHarness& app);
int Solution(const json& board, Pos p);
// A digit that is not the solution of the cell.
int WrongDigit(const json& board, Pos p);

// Taps a cell, then a key.
void Select(AppHarness& app, Pos p);
void Key(AppHarness& app, int digit);
void Enter(AppHarness& app, Pos p, int digit);
int CountEmpty(const json& board);

}  // namespace sudoku_testing
