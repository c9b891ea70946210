#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/tic_tac_toe/TicTacToeDriver.h"

using namespace tic_tac_toe_testing;

namespace {
void Press(AppHarness& app, const std::string& key) { app.Ok("key", {{"key", key}}); }
json Cursor(AppHarness& app) { return State(app, "BoardKeys"); }
}  // namespace

TEST(TicTacToeKeys, TheCursorCellMovesWithTheArrowsAndEnterOrSpacePlacesAMarkThere) {
    AppHarness app;
    OpenGame(app);
    app.Ok("tap", {{"target", "Menu.OnPassAndPlay"}});
    app.Ok("tap", {{"target", "PassNPlay.OnContinue"}});
    WaitForScreen(app, "Gameplay", 2);
    app.Ok("step", {{"frames", 2}});
    json cur = Cursor(app);
    EXPECT_TRUE(cur["shown"].get<bool>());
    EXPECT_EQ(cur["cell"], "Box_1_1") << "it starts in the centre";
    Press(app, "Enter");
    EXPECT_EQ(Cell(app, 1, 1), "") << "the rules card is over the board: nothing is placed";
    app.Ok("tap", {{"target", "Gameplay.CloseBoardInfo"}});

    Press(app, "Enter");
    EXPECT_EQ(Cell(app, 1, 1), "X");
    Press(app, "Up");
    Press(app, "Left");
    Press(app, "Up");  // stays on the top row
    EXPECT_EQ(Cursor(app)["cell"], "Box_0_0");
    Press(app, "Space");
    EXPECT_EQ(Cell(app, 0, 0), "O");
    Press(app, "Space");  // a marked cell takes no second mark
    EXPECT_EQ(Cell(app, 0, 0), "O");
    EXPECT_EQ(Level(app)["totalMoves"], 2);

    // While the pause panel is up the keys wait.
    app.Ok("back");
    ASSERT_TRUE(Shown(app, "pausePanel"));
    Press(app, "Right");
    Press(app, "Enter");
    EXPECT_EQ(Cursor(app)["cell"], "Box_0_0");
    EXPECT_EQ(Level(app)["totalMoves"], 2);
}

TEST(TicTacToeKeys, TheCursorStaysOnLargerBoardsAndWaitsForTheComputer) {
    AppHarness app;
    OpenGame(app);
    StartVsComputer(app, "Easy", "5X5");
    EXPECT_EQ(Cursor(app)["cell"], "Box_2_2");
    for (int i = 0; i < 6; ++i) Press(app, "Right");
    EXPECT_EQ(Cursor(app)["cell"], "Box_2_4") << "stopped at the last column";
    Press(app, "Enter");
    EXPECT_EQ(Cell(app, 2, 4), "X");
    Press(app, "Left");
    Press(app, "Enter");  // the computer is still thinking
    EXPECT_NE(Cell(app, 2, 3), "X");
    app.Ok("advance", {{"seconds", 3}});
    EXPECT_EQ(Level(app)["totalMoves"], 2) << "the computer's reply and nothing else";
}
