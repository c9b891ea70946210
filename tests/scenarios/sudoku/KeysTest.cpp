#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/scenarios/sudoku/SudokuDriver.h"

using namespace sudoku_testing;

namespace {
void Press(AppHarness& app, const std::string& key, bool ctrl = false) {
    json args{{"key", key}};
    if (ctrl) args["ctrl"] = true;
    app.Ok("key", args);
}

// Moves the selection from `from` to `to` with the arrow keys (the board's y grows upwards).
void Walk(AppHarness& app, Pos from, Pos to) {
    for (int i = 0; i < std::abs(to.x - from.x); ++i) Press(app, to.x > from.x ? "Right" : "Left");
    for (int i = 0; i < std::abs(to.y - from.y); ++i) Press(app, to.y > from.y ? "Up" : "Down");
}

json Active(AppHarness& app) { return Level(app)["activeCell"]; }
}  // namespace

TEST(SudokuKeys, ArrowsDigitsEraseNotesUndoAndRedoActAsTheirButtons) {
    AppHarness app;
    OpenGame(app);
    json b = Board(app);
    auto cells = EmptyCells(app);
    Pos a = cells.front(), e = cells.back();

    Press(app, "Up");
    EXPECT_EQ(Active(app), json::array({4, 4})) << "with nothing selected an arrow selects the centre";
    Select(app, a);
    Walk(app, a, e);
    ASSERT_EQ(Active(app), json::array({e.x, e.y}));
    Press(app, std::to_string(Solution(b, e)));
    EXPECT_EQ(Board(app)["Number"][e.x][e.y], Solution(b, e));

    Press(app, "Z", true);
    EXPECT_EQ(Board(app)["Number"][e.x][e.y], 0) << "Ctrl+Z undoes the entry";
    Press(app, "Y", true);
    EXPECT_EQ(Board(app)["Number"][e.x][e.y], Solution(b, e)) << "Ctrl+Y redoes it";
    Press(app, "Z");  // without Ctrl a letter is no undo
    EXPECT_EQ(Board(app)["Number"][e.x][e.y], Solution(b, e));
    Press(app, "Backspace");
    EXPECT_EQ(Board(app)["Number"][e.x][e.y], 0);
    Press(app, std::to_string(Solution(b, e)));
    Press(app, "Delete");
    EXPECT_EQ(Board(app)["Number"][e.x][e.y], 0);

    Press(app, "N");
    EXPECT_EQ(Level(app)["entryMode"], 1) << "N turns notes on";
    Press(app, "n");
    EXPECT_EQ(Level(app)["entryMode"], 0) << "and off again";

    // The selection stops at the board's edge.
    Select(app, {0, 0});
    Press(app, "Left");
    Press(app, "Down");
    EXPECT_EQ(Active(app), json::array({0, 0}));
}

TEST(SudokuKeys, KeysDoNothingWhileThePauseScreenIsUp) {
    AppHarness app;
    OpenGame(app);
    json b = Board(app);
    Pos a = EmptyCells(app).front();
    Select(app, a);
    app.Ok("tap", {{"target", "GamePlay.OnPauseClicked"}});
    WaitForScreen(app, "Pause", 2);
    Press(app, std::to_string(Solution(b, a)));
    Press(app, "Right");
    EXPECT_EQ(Board(app)["Number"][a.x][a.y], 0);
    EXPECT_EQ(Active(app), json::array({a.x, a.y}));
}

TEST(DriverKeys, AKeyWithoutANameOrWithAnUnknownNameIsRefused) {
    AppHarness app;
    app.Ok("step");
    for (json args : {json{{"key", "Hyper"}}, json{{"key", ""}}, json::object(), json{{"key", 5}}}) {
        json out = app.Do("key", args);
        EXPECT_FALSE(out["ok"].get<bool>()) << args.dump();
        EXPECT_FALSE(out.value("error", "").empty()) << args.dump();
    }
}
