#include <gtest/gtest.h>

#include "games/tic_tac_toe/rules/ThreatSearch.h"
#include "tests/scenarios/tic_tac_toe/TicTacToeDriver.h"

using namespace tic_tac_toe_testing;

namespace {
// The player's tap, then the computer's reply after its pause; `draws` are the integers its choice uses.
void Turn(AppHarness& app, int r, int c, const std::vector<int>& draws = {}) {
    if (!draws.empty()) app.Ok("random.queue", {{"ints", draws}});
    ASSERT_TRUE(TapCell(app, r, c)["ok"].get<bool>()) << r << "," << c;
    app.Ok("advance", {{"seconds", 0.7}});
}
}  // namespace

TEST(TicTacToeVsComputer, EasyPlaysTheQueuedCellAndItsWinNamesTheComputer) {
    AppHarness app;
    OpenGame(app);
    StartVsComputer(app, "Easy");
    json level = Level(app);
    EXPECT_EQ(level["opponent"], "computer");
    EXPECT_EQ(level["level"], "Easy");
    EXPECT_EQ(TextOf(app, "oIndicator/name"), "Computer");

    // While the computer thinks the board takes no taps.
    app.Ok("random.queue", {{"ints", {3}}});
    ASSERT_TRUE(TapCell(app, 0, 0)["ok"].get<bool>());
    EXPECT_TRUE(Level(app)["computerPending"].get<bool>());
    EXPECT_FALSE(TapCell(app, 2, 2)["ok"].get<bool>());
    app.Ok("advance", {{"seconds", 0.7}});
    level = Level(app);
    EXPECT_EQ(level["cells"][1][1], "O") << "the fourth free cell";
    EXPECT_EQ(level["PlayerInput"], "X");
    EXPECT_FALSE(level["computerPending"].get<bool>());

    Turn(app, 2, 2, {2});  // free: 01 02 10 12 20 21 -> 10
    ASSERT_EQ(Cell(app, 1, 0), "O");
    // X threatens two lines; the draw picks 12 and the second draw lets the threat stand.
    Turn(app, 0, 2, {1, 1});
    level = Level(app);
    EXPECT_EQ(level["gameStatus"], " Player O Wins");
    WaitForScreen(app, "WinScreen", 2.2);
    json result = State(app, "WinScreen");
    EXPECT_EQ(result["winText"], "Computer Wins");
    EXPECT_TRUE(result["lostTitle"].get<bool>()) << "a loss reads as one";
    EXPECT_FALSE(result["winTitle"].get<bool>());
    json stats = Statistics(app);
    EXPECT_EQ(stats["lost"], 1);
    EXPECT_EQ(stats["levels"]["Easy"]["lost"], 1) << "counted under the computer's level";
    EXPECT_TRUE(stats["levels"]["Hard"].is_null());

    // Play again keeps the computer and its level.
    app.Ok("tap", {{"target", "WinScreen.PlayAgain"}});
    WaitForScreen(app, "Gameplay", 2);
    app.Ok("step", {{"frames", 2}});
    EXPECT_EQ(Level(app)["opponent"], "computer");
    EXPECT_EQ(Level(app)["level"], "Easy");
}

TEST(TicTacToeVsComputer, HardBlocksAndUndoTakesBackTheMoveWithItsReply) {
    AppHarness app;
    OpenGame(app);
    ReadyAds(app);
    StartVsComputer(app, "Hard");
    Turn(app, 0, 0);
    EXPECT_EQ(Cell(app, 1, 1), "O") << "the only reply to a corner that does not lose";
    Turn(app, 0, 1);
    EXPECT_EQ(Cell(app, 0, 2), "O") << "blocks the top row";
    EXPECT_EQ(Level(app)["totalMoves"], 4);

    app.Ok("tap", {{"target", "Gameplay.OnUndoClicked"}});
    app.Ok("advance", {{"seconds", 3}});
    json level = Level(app);
    EXPECT_EQ(level["totalMoves"], 2);
    EXPECT_EQ(level["cells"], json::parse(R"([["X","",""],["","O",""],["","",""]])"));
    EXPECT_EQ(level["PlayerInput"], "X");
    EXPECT_TRUE(TapCell(app, 0, 1)["ok"].get<bool>()) << "the player's cell is free again";
}

TEST(TicTacToeVsComputer, HardOnALargeBoardLeavesThePlayerNoForcedWin) {
    AppHarness app;
    OpenGame(app);
    StartVsComputer(app, "Hard", "7X7");
    // The player builds along row 3 from the middle; each time the computer replies, the
    // player has no chain of threats that wins (an open two left alone would become one).
    for (int col : {3, 4, 2, 5}) {
        if (Cell(app, 3, col) != "") continue;
        Turn(app, 3, col);
        json level = Level(app);
        if (!level["gameStatus"].is_null()) break;
        namespace R = Tic_Tac_Toe::Scripts::Rules;
        R::Grid grid(7);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c)
                if (auto v = level["cells"][r][c].get<std::string>(); !v.empty()) grid.Set({r, c}, v[0]);
        R::ThreatBoard board(grid, 4);
        R::SearchBudget budget;
        EXPECT_FALSE(R::ForcedWin(board, 'X', 12, budget)) << "after the player's mark at 3," << col;
        EXPECT_EQ(level["totalMoves"].get<int>() % 2, 0) << "the computer replied";
    }
}

TEST(TicTacToeVsComputer, LeavingDropsThePendingMove) {
    AppHarness app;
    OpenGame(app);
    StartVsComputer(app, "Medium", "11X11");
    ASSERT_TRUE(TapCell(app, 5, 5)["ok"].get<bool>());
    ASSERT_TRUE(Level(app)["computerPending"].get<bool>());
    // The computer waits while the pause panel is up, and home drops its move.
    app.Ok("back");
    app.Ok("advance", {{"seconds", 1}});
    EXPECT_EQ(Level(app)["totalMoves"], 1);
    app.Ok("tap", {{"target", "Pause.OnHome"}});
    WaitForScreen(app, "Menu", 2);
    app.Ok("advance", {{"seconds", 1}});
    json level = Level(app);
    EXPECT_EQ(level["totalMoves"], 0);
    EXPECT_FALSE(level["computerPending"].get<bool>());
    EXPECT_EQ(level["boardType"], "Three");
    EXPECT_EQ(Statistics(app)["levels"]["Medium"]["lost"], 1) << "a game left once begun counts as lost";

    // Pass-and-play afterwards has no computer in it.
    StartPassAndPlay(app);
    ASSERT_TRUE(TapCell(app, 1, 1)["ok"].get<bool>());
    app.Ok("advance", {{"seconds", 1}});
    EXPECT_EQ(Level(app)["totalMoves"], 1);
    EXPECT_EQ(Level(app)["opponent"], "player");
    EXPECT_EQ(TextOf(app, "oIndicator/name"), "Player - 2");
}
