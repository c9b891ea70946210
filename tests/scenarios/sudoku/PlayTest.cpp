#include <gtest/gtest.h>

#include "tests/scenarios/sudoku/SudokuDriver.h"

using namespace sudoku_testing;

TEST(SudokuPlay, Explore) {
    AppHarness app;
    OpenGame(app);
    std::cout << Level(app).dump().substr(0, 600) << "\n";
    json b = Board(app);
    std::cout << CountEmpty(b) << " empty\n";
    auto empty = EmptyCells(app);
    Enter(app, empty[0], Solution(b, empty[0]));
    std::cout << Cell(app, empty[0].x, empty[0].y).dump() << "\n";
    std::cout << Play(app).dump() << "\n";
    for (auto& t : app.Texts()) std::cout << t << " | ";
    app.Ok("screenshot", {{"path", "/tmp/sudoku1.png"}});
}
