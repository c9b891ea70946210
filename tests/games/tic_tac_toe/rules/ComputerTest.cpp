#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "games/tic_tac_toe/rules/Computer.h"
#include "games/tic_tac_toe/rules/ThreatSearch.h"

using namespace Tic_Tac_Toe::Scripts::Rules;

namespace {

// Plays text rows ('.', 'X', 'O') onto a match, X and O alternating from the row order of each mark.
Match From(BoardType t, const std::vector<std::string>& rows) {
    Match m(t);
    std::vector<Cell> xs, os;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c) {
            char k = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (k == 'X') xs.push_back({r, c});
            if (k == 'O') os.push_back({r, c});
        }
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_TRUE(m.Place(xs[i]).placed);
        if (i < os.size()) {
            EXPECT_TRUE(m.Place(os[i]).placed);
        }
    }
    EXPECT_FALSE(m.over());
    return m;
}

// Draws that return queued values first, then the lowest value.
struct Queue {
    std::deque<int> values;
    int calls = 0;
    Draw draw() {
        return [this](int min, int) {
            ++calls;
            if (values.empty()) return min;
            int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

// Every way the player (X) can play against Hard (O) on 3 x 3; counts the player's wins.
void Explore(Match m, int& games, int& playerWins) {
    if (m.over()) {
        ++games;
        playerWins += *m.status() == WinStatus('X');
        return;
    }
    for (Cell c : m.FreeCells()) {
        Match next = m;
        next.Place(c);
        if (!next.over()) {
            auto reply = HardMove(next);
            ASSERT_TRUE(reply);
            ASSERT_TRUE(next.Place(*reply).placed);
        }
        Explore(next, games, playerWins);
    }
}

}  // namespace

TEST(TicTacToeComputer, HardNeverLosesOnThreeByThree) {
    int games = 0, playerWins = 0;
    Explore(Match(), games, playerWins);
    EXPECT_GT(games, 0);
    EXPECT_EQ(playerWins, 0) << "of " << games << " games";
}

TEST(TicTacToeComputer, HardTakesAnImmediateWinOnEverySize) {
    struct Case {
        BoardType type;
        std::vector<std::string> rows;
        Cell win;
    };
    // O to move has a win and X threatens one too: the win comes first.
    const Case cases[] = {
        {BoardType::Three, {"XX.", "OO.", "X.."}, {1, 2}},
        {BoardType::Five, {"XXX..", "OOO..", ".....", "X....", "....."}, {1, 3}},
        {BoardType::Seven, {"X......", ".O.....", "X.O....", "...O...", "X......", "X......", "......."}, {4, 4}},
        {BoardType::Nine, {".........", "....XXXX.", ".........", ".........", "....O....", "....O....", "....O....", "....O....", "X........"},
         {3, 4}},
        {BoardType::Eleven, {"...........", "...........", "...........", "XXXX.......", "...........", "......O....", ".....O.....",
                             "....O......", "...O.......", "...........", "..........X"},
         {4, 7}},
    };
    for (auto& c : cases) {
        Match m = From(c.type, c.rows);
        ASSERT_EQ(m.toMove(), 'O') << ShapeOf(c.type).name;
        EXPECT_EQ(HardMove(m), c.win) << ShapeOf(c.type).name;
    }
}

TEST(TicTacToeComputer, HardBlocksASingleThreatAndOtherwiseExtendsItsRun) {
    // X threatens (2, 3) on 5 x 5; O has nothing to win.
    Match m = From(BoardType::Five, {".....", ".....", "XXX..", "O....", "O...."});
    ASSERT_EQ(m.toMove(), 'O');
    EXPECT_EQ(HardMove(m), (Cell{2, 3}));

    // An empty larger board: the middle.
    EXPECT_EQ(HardMove(Match(BoardType::Nine)), (Cell{4, 4}));

    // No threat on either side: O lengthens its run of three on the open side.
    Match run = From(BoardType::Nine, {"........X", "XOOO.....", ".........", ".........", ".........", ".........", ".........",
                                       ".........", "X.......X"});
    ASSERT_EQ(run.toMove(), 'O');
    auto move = HardMove(run);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->row, 1);
    EXPECT_EQ(move->col, 4);
}

TEST(TicTacToeComputer, EasyIsOneDrawOverTheFreeCells) {
    Match m;
    m.Place({1, 1});
    Queue q;
    q.values = {3};
    EXPECT_EQ(EasyMove(m, q.draw()), m.FreeCells()[3]);
    EXPECT_EQ(q.calls, 1) << "no threat on the board: one draw";

    // With a threat, a second draw decides whether it is blocked.
    Match t = From(BoardType::Three, {"XX.", "O..", "..."});
    Queue block, miss;
    block.values = {4, 0};
    miss.values = {4, 1};
    EXPECT_EQ(EasyMove(t, block.draw()), (Cell{0, 2}));
    EXPECT_EQ(EasyMove(t, miss.draw()), t.FreeCells()[4]);
}

TEST(TicTacToeComputer, MediumIsHardTwoTimesInThree) {
    Match t = From(BoardType::Three, {"XX.", "O..", "..."});
    Queue hard, easy;
    hard.values = {1};
    easy.values = {0, 4, 1};
    EXPECT_EQ(ChooseMove(t, Level::Medium, hard.draw()), (Cell{0, 2}));
    EXPECT_EQ(ChooseMove(t, Level::Medium, easy.draw()), t.FreeCells()[4]);
}

TEST(TicTacToeComputer, NoMoveOnceTheGameIsOver) {
    Match m = From(BoardType::Three, {"XX.", "OO.", "..."});
    m.Place({0, 2});
    ASSERT_TRUE(m.over());
    for (Level l : {Level::Easy, Level::Medium, Level::Hard}) EXPECT_FALSE(ChooseMove(m, l, Queue().draw())) << LevelName(l);
    EXPECT_EQ(LevelNamed("Medium"), Level::Medium);
    EXPECT_EQ(LevelNamed("medium"), std::nullopt);
}

TEST(TicTacToeComputer, HardAnswersARunOneShortOfAThreatOnLargeBoards) {
    struct Case {
        BoardType type;
        std::vector<std::string> rows;
        std::vector<Cell> answers;  // the cells after which X has no two threats to make
    };
    const Case cases[] = {
        // An open two on 5 x 5 (run 4): X at (2, 3) would threaten both ends.
        {BoardType::Five, {"O....", ".....", ".XX..", ".....", "....."}, {{2, 0}, {2, 3}, {2, 4}}},
        // An open three on 9 x 9 (run 5).
        {BoardType::Nine, {"O........", ".........", ".........", ".........", "...XXX...", ".........", ".........", ".........",
                          "O........"},
         {{4, 2}, {4, 6}}},
        // A split three on 11 x 11: X at (5, 4) would make an open four.
        {BoardType::Eleven, {"O..........", "...........", "...........", "...........", "...........", "...X.XX....", "...........",
                             "...........", "...........", "...........", "O.........."},
         {{5, 2}, {5, 4}, {5, 7}}},
    };
    for (auto& c : cases) {
        Match m = From(c.type, c.rows);
        ASSERT_EQ(m.toMove(), 'O') << ShapeOf(c.type).name;
        auto move = HardMove(m);
        ASSERT_TRUE(move) << ShapeOf(c.type).name;
        EXPECT_NE(std::find(c.answers.begin(), c.answers.end(), *move), c.answers.end())
            << ShapeOf(c.type).name << ": played " << move->row << "," << move->col;
    }
}

TEST(TicTacToeComputer, HardTurnsItsOwnOpenRunIntoTwoThreats) {
    // O has an open three on 9 x 9 and X nothing close: O makes an open four, which X cannot stop.
    Match m = From(BoardType::Nine, {"X........", ".........", ".........", ".........", "..OOO....", ".........", ".........",
                                     "........X", "X.......X"});
    ASSERT_EQ(m.toMove(), 'O');
    auto move = HardMove(m);
    ASSERT_TRUE(move);
    ASSERT_TRUE(m.Place(*move).placed);
    EXPECT_GE(WinningCells(m, 'O').size(), 2u) << "played " << move->row << "," << move->col;
}

namespace {
// Whether `opp`, to move, has a mark after which it has a forced win that no reply removes.
bool HasUnanswerableMove(const Match& m, char opp) {
    ThreatBoard b(m.grid(), m.shape().run);
    const char me = Opponent(opp);
    auto forced = [&b](char side) {
        SearchBudget budget{1000000};
        return ForcedWin(b, side, 12, budget).has_value();
    };
    for (int c = 0; c < b.cells(); ++c) {
        if (b.At(c) != kEmpty) continue;
        b.Set(c, opp);
        bool unanswerable = forced(opp) && !forced(me);
        for (int r = 0; r < b.cells() && unanswerable; ++r) {
            if (b.At(r) != kEmpty) continue;
            b.Set(r, me);
            unanswerable = forced(opp);
            b.Set(r, kEmpty);
        }
        b.Set(c, kEmpty);
        if (unanswerable) return true;
    }
    return false;
}
}  // namespace

TEST(TicTacToeComputer, HardLeavesThePlayerNoMoveThatMakesAnUnanswerableThreat) {
    // Games in which a Hard that only looked for the player's forced wins lost: its next move let
    // X make two runs one short of a threat at once.
    struct Case {
        BoardType type;
        std::vector<Cell> moves;
    };
    const Case cases[] = {
        {BoardType::Seven, {{5, 2}, {5, 3}, {4, 1}}},
        {BoardType::Nine, {{6, 3}, {6, 4}, {5, 2}, {7, 4}, {4, 3}, {3, 4}, {5, 3}, {3, 3}, {7, 3}, {8, 3}, {5, 4}, {5, 5}, {5, 1}, {5, 0}, {6, 2}}},
    };
    for (auto& c : cases) {
        Match m(c.type);
        for (Cell cell : c.moves) ASSERT_TRUE(m.Place(cell).placed);
        ASSERT_EQ(m.toMove(), 'O');
        auto move = HardMove(m);
        ASSERT_TRUE(move);
        m.Place(*move);
        EXPECT_FALSE(HasUnanswerableMove(m, 'X')) << ShapeOf(c.type).name << ": played " << move->row << "," << move->col;
    }
}
