/*
 * Checks how winning lines are found from the last move, on the five board sizes. The main test
 * generates the possible winning stretches from each board's size and run length, puts each on an
 * empty board and expects exactly that line back from any of its cells. Hand-drawn boards then
 * cover gaps, short diagonals, overlong runs and moves that complete several lines. The order of
 * lines, and of cells within a line, is part of what is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tic_tac_toe/rules/BoardShape.h"
#include "games/tic_tac_toe/rules/Lines.h"

using namespace Tic_Tac_Toe::Scripts::Rules;

namespace {

constexpr BoardType kAll[] = {BoardType::Three, BoardType::Five, BoardType::Seven, BoardType::Nine, BoardType::Eleven};

// A board drawn as rows of text: '.' empty, 'X', 'O'.
Grid Board(const std::vector<std::string>& rows) {
    // The number of rows sets the board size, so each row needs at least that many characters.
    Grid g(static_cast<int>(rows.size()));
    for (int r = 0; r < g.size(); ++r)
        for (int c = 0; c < g.size(); ++c)
            if (char m = rows[static_cast<size_t>(r)][static_cast<size_t>(c)]; m != '.') g.Set({r, c}, m);
    return g;
}

// Lists the cells from `from` onwards in steps of (dr, dc). Expected lines start at their top
// cell, or at the left one in a row, because Line comparison depends on order. An up-right
// diagonal is thus written downwards with dc = -1.
Line Stretch(Cell from, int dr, int dc, int length) {
    Line l;
    for (int k = 0; k < length; ++k) l.push_back({from.row + k * dr, from.col + k * dc});
    return l;
}

// Puts `line` on an empty board and checks what its cells complete, each taken as the last move.
void ExpectOnlyLine(const BoardShape& s, const Line& line) {
    Grid g(s.size);
    for (Cell c : line) g.Set(c, 'O');
    // The last move may be at either end or in the middle, so the search has to look both ways and
    // still report the line from its first cell.
    for (Cell move : line) {
        auto found = CompletedLines(g, move, s.run);
        ASSERT_EQ(found.size(), 1u) << s.name << " move " << move.row << "," << move.col;
        EXPECT_EQ(found[0], line) << s.name;
    }
    // One mark short of the run never wins.
    g.Set(line.back(), kEmpty);
    // The last cell has just been emptied, so the loop stops one short of it and asks only about
    // cells that still hold a mark.
    for (size_t k = 0; k + 1 < line.size(); ++k) EXPECT_TRUE(CompletedLines(g, line[k], s.run).empty()) << s.name;
}

}  // namespace

TEST(TicTacToeLines, EveryRowColumnAndQualifyingDiagonalOfEverySize) {
    for (BoardType t : kAll) {
        const BoardShape& s = ShapeOf(t);
        const int n = s.size, R = s.run;
        int diagonals = 0;
        for (int i = 0; i < n; ++i)
            for (int k = 0; k + R <= n; ++k) {
                ExpectOnlyLine(s, Stretch({i, k}, 0, 1, R));
                ExpectOnlyLine(s, Stretch({k, i}, 1, 0, R));
            }
        // Down-right diagonals start on the top row or the left column; up-right ones on the top row or the right column.
        for (int start = -(n - R); start <= n - R; ++start) {
            Cell dr = start >= 0 ? Cell{0, start} : Cell{-start, 0};
            Cell ur = start >= 0 ? Cell{0, n - 1 - start} : Cell{-start, n - 1};
            const int len = n - (start >= 0 ? start : -start);
            for (int k = 0; k + R <= len; ++k) {
                ExpectOnlyLine(s, Stretch({dr.row + k, dr.col + k}, 1, 1, R));
                ExpectOnlyLine(s, Stretch({ur.row + k, ur.col - k}, 1, -1, R));
            }
            diagonals += 2;
        }
        // For n = 5 and R = 4 this is 2 * (2 * 1 + 1) = 6: three diagonals each way.
        EXPECT_EQ(diagonals, 2 * (2 * (n - R) + 1)) << s.name;
    }
}

TEST(TicTacToeLines, ShortDiagonalsNearTheCornersNeverWin) {
    // On 5 x 5 with four to win, the corner diagonals of three cells are not lines.
    Grid g = Board({"..X..", ".X...", "X....", ".....", "....."});
    EXPECT_TRUE(CompletedLines(g, {1, 1}, 4).empty());
    g = Board({"..O..", "...O.", "....O", ".....", "....."});
    EXPECT_TRUE(CompletedLines(g, {1, 3}, 4).empty());
}

TEST(TicTacToeLines, NearMissesAndBrokenRuns) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        Cell move;
        int run;
        size_t lines;
    };
    // The move names a marked cell, and only lines of that mark through that cell count. In the
    // last case O has four in row 0, but the move is X's at (4, 0), so nothing is found.
    const Case cases[] = {
        {"X X O X X in a row", {".....", ".....", "XXOXX", ".....", "....."}, {2, 4}, 4, 0},
        {"three in a row on 5x5", {".....", ".....", ".XXX.", ".....", "....."}, {2, 3}, 4, 0},
        {"four in a row on 5x5", {".....", ".....", ".XXXX", ".....", "....."}, {2, 4}, 4, 1},
        {"X X O X X down a column", {"X....", "X....", "O....", "X....", "X...."}, {4, 0}, 4, 0},
        {"mixed marks on a diagonal", {"X....", ".X...", "..O..", "...X.", "....X"}, {4, 4}, 4, 0},
        {"the other mark's line is not the mover's", {"OOOO.", ".....", ".....", ".....", "X...."}, {4, 0}, 4, 0},
    };
    for (auto& c : cases) EXPECT_EQ(CompletedLines(Board(c.rows), c.move, c.run).size(), c.lines) << c.what;
}

TEST(TicTacToeLines, TheCasesOfTheLargerBoards) {
    // 9 x 9: five O from (4, 8) down-left to (8, 4).
    Grid nine(9);
    for (int k = 0; k < 5; ++k) nine.Set({4 + k, 8 - k}, 'O');
    // The move (6, 6) is the middle of the five, two steps from either end.
    auto found = CompletedLines(nine, {6, 6}, 5);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], Stretch({4, 8}, 1, -1, 5));
    // 11 x 11: five X from (0, 6) to (4, 10).
    Grid eleven(11);
    for (int k = 0; k < 5; ++k) eleven.Set({k, 6 + k}, 'X');
    found = CompletedLines(eleven, {0, 6}, 5);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], Stretch({0, 6}, 1, 1, 5));
}

TEST(TicTacToeLines, AMoveCompletingTwoLinesFindsBothInOrder) {
    // Row 0 and the down-right diagonal meet in the corner.
    Grid g = Board({"XXX", ".X.", "..X"});
    // Directions are reported in a fixed order: row, column, down-right diagonal, then up-right
    // diagonal.
    auto found = CompletedLines(g, {0, 0}, 3);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], Stretch({0, 0}, 0, 1, 3));
    EXPECT_EQ(found[1], Stretch({0, 0}, 1, 1, 3));
    // All four directions through the middle of a 5 x 5 cross of four-runs.
    g = Board({"X.X.X", ".XXX.", "XXXX.", ".XXX.", "X.X.X"});
    found = CompletedLines(g, {2, 2}, 4);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0], Stretch({2, 0}, 0, 1, 4));
    // The column and both diagonals hold five marks here, yet each is reported once and cut to its
    // first four cells from the top.
    EXPECT_EQ(found[1], Stretch({0, 2}, 1, 0, 4));
    EXPECT_EQ(found[2], Stretch({0, 0}, 1, 1, 4));
    EXPECT_EQ(found[3], Stretch({0, 4}, 1, -1, 4));
}

TEST(TicTacToeLines, ARunLongerThanTheWinningLengthDrawsItsFirstCells) {
    Grid g = Board({".......", "XXXXXX.", ".......", ".......", ".......", ".......", "......."});
    auto found = CompletedLines(g, {1, 5}, 4);
    ASSERT_EQ(found.size(), 1u);
    // Six marks contain three stretches of four, but one line comes back, columns 0 to 3. The move
    // at column 5 isn't part of it, so callers can't assume that a line contains the last move.
    EXPECT_EQ(found[0], Stretch({1, 0}, 0, 1, 4));
}

TEST(TicTacToeBoards, PickerTextsAndRuleSets) {
    EXPECT_EQ(BoardTypeForOption("9X9"), BoardType::Nine);
    EXPECT_EQ(BoardTypeForOption("11X11"), BoardType::Eleven);
    // Option texts must match exactly, including the capital X.
    EXPECT_EQ(BoardTypeForOption("3x3"), std::nullopt);
    EXPECT_EQ(BoardTypeForOption(""), std::nullopt);
    const int sets[] = {0, 1, 1, 2, 2};
    for (int i = 0; i < kBoardTypes; ++i) EXPECT_EQ(RuleSetOf(i), sets[i]);
    // An index past the last board still gets the last rule set, whereas ShapeAt answers with
    // null, which callers must check.
    EXPECT_EQ(RuleSetOf(7), 2);
    EXPECT_EQ(ShapeAt(5), nullptr);
}
