/*
 * Follows whole games through a match: placing marks, ending in a win or a draw, refusing cells
 * and taking marks back. The grid, side to move, move count and history have to stay in step after
 * each placement and undo. Once a match is over, it accepts neither marks nor undos.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/tic_tac_toe/rules/Match.h"

using namespace Tic_Tac_Toe::Scripts::Rules;

namespace {
// Cells are numbered row by row, so 4 is the centre of a 3 x 3 board, and the match alternates the
// marks starting with X. A failed assertion leaves only this helper, and the calling test goes on.
void Play(Match& m, const std::vector<int>& cells) {
    for (int i : cells) ASSERT_TRUE(m.Place(m.grid().CellAt(i)).placed) << "cell " << i;
}
}  // namespace

TEST(TicTacToeMatch, XWinsAlongTheTopRowAndTheSideStillSwitches) {
    Match m;
    Play(m, {0, 3, 1, 4});
    auto out = m.Place({0, 2});
    EXPECT_TRUE(out.over);
    EXPECT_EQ(out.mark, 'X');
    EXPECT_EQ(out.status, " Player X Wins");
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(out.lines[0], (Line{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(m.toMove(), 'O');
    EXPECT_EQ(m.totalMoves(), 5);
    EXPECT_FALSE(m.Place({2, 2}).placed) << "no mark after the end";
    EXPECT_FALSE(m.Undo()) << "no undo after the end";
}

TEST(TicTacToeMatch, DrawAtTheCellCountAndAFullBoardLineIsAWin) {
    Match draw;
    // These eight marks leave (2, 2) open with no line possible there: X O X, X O O, O X and the
    // gap.
    Play(draw, {0, 1, 2, 4, 3, 5, 7, 6});
    EXPECT_FALSE(draw.over());
    auto out = draw.Place({2, 2});
    EXPECT_TRUE(out.over);
    EXPECT_EQ(out.status, "Draw");

    // The ninth mark completes X's diagonal: a win, not a draw.
    Match win;
    Play(win, {0, 1, 2, 3, 4, 5, 7, 6});
    out = win.Place({2, 2});
    EXPECT_EQ(out.status, " Player X Wins");
    EXPECT_EQ(win.totalMoves(), 9);
}

TEST(TicTacToeMatch, TakenAndOffBoardCellsAreRefused) {
    Match m(BoardType::Five);
    ASSERT_TRUE(m.Place({4, 4}).placed);
    EXPECT_FALSE(m.Place({4, 4}).placed);
    // A refused cell must cost neither a move nor the turn, as the count and side below confirm.
    EXPECT_FALSE(m.Place({5, 0}).placed);
    EXPECT_FALSE(m.Place({-1, 2}).placed);
    EXPECT_EQ(m.totalMoves(), 1);
    EXPECT_EQ(m.toMove(), 'O');
}

TEST(TicTacToeMatch, UndoSequences) {
    Match m;
    EXPECT_FALSE(m.Undo()) << "nothing to take back before the first mark";
    Play(m, {4});
    EXPECT_EQ(m.Undo(), (Cell{1, 1}));
    EXPECT_EQ(m.toMove(), 'X');
    EXPECT_EQ(m.totalMoves(), 0);
    EXPECT_EQ(m.grid().At({1, 1}), kEmpty);
    EXPECT_FALSE(m.Undo());

    // Repeated undos walk back through the game in order.
    Play(m, {0, 1, 2});
    EXPECT_EQ(m.Undo(), (Cell{0, 2}));
    EXPECT_EQ(m.Undo(), (Cell{0, 1}));
    EXPECT_EQ(m.toMove(), 'O');
    EXPECT_EQ(m.history(), (std::vector<Cell>{{0, 0}}));

    // Nine marks with one taken back in between: no draw while a cell is empty.
    Match n;
    Play(n, {0, 1, 2, 4, 3, 5, 7, 6});
    ASSERT_TRUE(n.Undo());
    // The undo took back O's mark on cell 6 and gave O the turn again, so replaying 6 restores the
    // same eight marks.
    Play(n, {6});
    EXPECT_EQ(n.totalMoves(), 8);
    EXPECT_FALSE(n.over());
    Play(n, {8});
    EXPECT_EQ(*n.status(), "Draw");
}
