#include "tests/scenarios/sudoku/SudokuDriver.h"

#include <gtest/gtest.h>

namespace sudoku_testing {

// Waits for the scene first and then for its screen, and steps two frames before the test acts.
void OpenGame(AppHarness& app) {
    app.PastFirstStart();
    app.Ok("tap", {{"target", "BaseMenuController.OnSudokuClicked"}});
    app.Ok("wait", {{"for", {{"scene", "Sudoku"}}}, {"timeout", 10}});
    WaitForScreen(app, "GamePlay", 5);
    app.Ok("step", {{"frames", 2}});
}

json Statistics(AppHarness& app) { return app.Ok("state", {{"target", "StatisticsScreen"}})["state"]["statistics"]["Sudoku"]; }
json Level(AppHarness& app) { return app.Ok("state", {{"target", "LevelManager"}})["state"]; }
json Board(AppHarness& app) { return app.Ok("state", {{"target", "SudokuManager"}})["state"]; }
json Play(AppHarness& app) { return app.Ok("state", {{"target", "GamePlay"}})["state"]; }
json Cell(AppHarness& app, int x, int y) { return Board(app)["cells"][x][y]; }

std::string GameScreen(AppHarness& app) {
    // Gives an empty string while the Sudoku scene has no entry, so a comparison fails instead of
    // throwing.
    json s = app.Ok("screens")["screens"];
    return s.contains("Sudoku") ? s["Sudoku"].get<std::string>() : "";
}

void WaitForScreen(AppHarness& app, const std::string& screen, double timeout) {
    app.Ok("wait", {{"for", {{"screen", "Sudoku:" + screen}}}, {"timeout", timeout}});
}

std::vector<Pos> EmptyCells(AppHarness& app) {
    json b = Board(app);
    std::vector<Pos> out;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (b["Number"][x][y] == 0) out.push_back({x, y});
    return out;
}

int Solution(const json& board, Pos p) { return board["solution"][p.x][p.y].get<int>(); }
// Stays within 1 to 9 and never equals the solution: 4 gives 5, and 9 gives 9 % 9 + 1 = 1.
int WrongDigit(const json& board, Pos p) { return Solution(board, p) % 9 + 1; }

void Select(AppHarness& app, Pos p) { app.Ok("tap", {{"target", "Cell_" + std::to_string(p.x) + "_" + std::to_string(p.y)}}); }
void Key(AppHarness& app, int digit) { app.Ok("tap", {{"target", "KeyBoardManager.OnNumberClick:" + std::to_string(digit)}}); }
void Enter(AppHarness& app, Pos p, int digit) {
    // The key acts on the selected cell, so the selection comes first.
    Select(app, p);
    Key(app, digit);
}

int CountEmpty(const json& board) {
    int n = 0;
    for (auto& col : board["Number"])
        for (auto& v : col) n += v == 0;
    return n;
}

}  // namespace sudoku_testing
