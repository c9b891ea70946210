#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/tic_tac_toe/rules/ThreatSearch.h"

using namespace Tic_Tac_Toe::Scripts::Rules;

namespace {

// A grid from text rows ('.', 'X', 'O'); turn order does not matter to the board.
Grid GridOf(const std::vector<std::string>& rows) {
    Grid g(static_cast<int>(rows.size()));
    for (int r = 0; r < g.size(); ++r)
        for (int c = 0; c < g.size(); ++c)
            if (char k = rows[static_cast<size_t>(r)][static_cast<size_t>(c)]; k != '.') g.Set({r, c}, k);
    return g;
}

int At(int n, int r, int c) { return r * n + c; }

}  // namespace

TEST(TicTacToeThreatBoard, WindowsTellWinsThreatsAndFollowEveryMark) {
    // Row 2 of 5 x 5 (run 4): X X X . with O at the far left, so only (2, 4) completes it.
    ThreatBoard b(GridOf({".....", ".....", "OXXX.", ".....", "....."}), 4);
    EXPECT_EQ(b.WinCells('X'), (std::vector<int>{At(5, 2, 4)}));
    EXPECT_TRUE(b.WinCells('O').empty());
    b.Set(At(5, 2, 4), 'O');
    EXPECT_TRUE(b.WinCells('X').empty()) << "the block closes the row's last window";
    b.Set(At(5, 2, 4), kEmpty);
    EXPECT_EQ(b.WinCells('X'), (std::vector<int>{At(5, 2, 4)})) << "taking the mark back reopens it";

    // Moves that make a threat are those of windows one mark short of one.
    ThreatBoard open(GridOf({".....", ".....", ".XX..", ".....", "....."}), 4);
    const auto threats = open.ThreatCells('X');
    for (int c : {0, 3, 4}) EXPECT_NE(std::find(threats.begin(), threats.end(), At(5, 2, c)), threats.end()) << c;
    EXPECT_TRUE(open.ThreatCells('O').empty());
    EXPECT_GT(open.Worth(At(5, 2, 3), 'O'), open.Worth(At(5, 0, 0), 'O')) << "spoiling X's row is worth more than a corner";
}

TEST(TicTacToeThreatSearch, ForcedWinFollowsAChainOfThreatsAndStopsAtTheOtherSidesThreat) {
    // 9 x 9, run 5. O's (4, 4) makes four in row 4 (X must take (4, 5)) and three in column 4;
    // then (5, 4) or (1, 4) makes an open four: two threats at once.
    const std::vector<std::string> rows = {
        ".........", ".........", "....O....", "....O....", "XOOO.....", ".........", ".........", ".........", ".........",
    };
    ThreatBoard b(GridOf(rows), 5);
    SearchBudget shallow;
    EXPECT_FALSE(ForcedWin(b, 'O', 1, shallow)) << "one move is not enough";
    SearchBudget budget;
    EXPECT_EQ(ForcedWin(b, 'O', 4, budget), At(9, 4, 4));
    EXPECT_FALSE(ForcedWin(b, 'X', 4, budget));
    EXPECT_EQ(b.At(At(9, 4, 4)), kEmpty) << "the search leaves the board as it was";

    // With X threatening a line of its own, O must block it first, which threatens nothing.
    auto withThreat = rows;
    withThreat[8] = "XXXX.....";
    ThreatBoard t(GridOf(withThreat), 5);
    SearchBudget b2;
    EXPECT_FALSE(ForcedWin(t, 'O', 6, b2));

    // An exhausted budget finds nothing rather than running on.
    SearchBudget none{0};
    ThreatBoard again(GridOf(rows), 5);
    EXPECT_FALSE(ForcedWin(again, 'O', 4, none));
}
