/*
 * Pins down the rules applied while a sudoku is played: judging an entry, rewarding a finished
 * line, offering hints, undo and redo, and resetting a mode's record. Expected results are written
 * out by hand, so a changed rule shows up as a changed number here. The last test covers the
 * jigsaw variant's digit bag, driven by a scripted random source instead of a real one. Each test
 * builds its own state, and within the history, reset and bag tests the order of calls matters.
 */
#include <gtest/gtest.h>

#include "games/sudoku/core/LevelMode.h"
#include "games/sudoku/rules/PlayRules.h"
#include "games/sudoku/sandbox/DigitBag.h"

namespace R = Project::Games::Sudoku::Scripts::Rules;
using R::DataEntryMode;

TEST(SudokuRules, EntriesAreJudgedOnlyByTheSolutionAndOnlyPenDigitsCountAsMistakes) {
    // Only the judged cell is filled in. The rest stay zero, so the outcome can depend on nothing
    // but solution[2][3] and the counters passed in.
    R::Grid solution{};
    solution[2][3] = 7;
    struct Case {
        int number;
        DataEntryMode mode;
        // The life count goes up with mistakes: a wrong pen digit at 2 of 3 gives 3, which reaches
        // the maximum and ends the game. The same digit in pencil leaves it at 2.
        int life, max;
        bool correct, mistake, gameOver;
        int lifeAfter;
    } cases[] = {
        {7, DataEntryMode::Pen, 0, 5, true, false, false, 0},    {4, DataEntryMode::Pen, 0, 5, false, true, false, 1},
        {4, DataEntryMode::Pen, 2, 3, false, true, true, 3},     {4, DataEntryMode::Pencil, 2, 3, false, false, false, 2},
        {7, DataEntryMode::Pencil, 4, 5, true, false, false, 4},
    };
    for (const auto& c : cases) {
        auto o = R::JudgeEntry(solution, {2, 3}, c.number, c.mode, c.life, c.max);
        EXPECT_EQ(o.correct, c.correct) << c.number;
        EXPECT_EQ(o.mistake, c.mistake) << c.number;
        EXPECT_EQ(o.gameOver, c.gameOver) << c.number;
        EXPECT_EQ(o.lifeCount, c.lifeAfter) << c.number;
    }
}

TEST(SudokuRules, LinesDigitsBoardAndLimits) {
    std::array<engine::Color, 9> line;
    line.fill(R::kGreen);
    line[4] = R::kYellow;
    EXPECT_TRUE(R::LineRewarded(line)) << "givens, correct entries and hints";
    line[7] = R::kRed;
    EXPECT_FALSE(R::LineRewarded(line));
    line[7] = R::kBlack;
    EXPECT_FALSE(R::LineRewarded(line));
    EXPECT_TRUE(R::SameColor({1, 0.9215686f, 0.0156863f, 1}, R::kYellow)) << "255, 235, 4 on a scale of 255";

    // Grids are indexed [x][y], and the result of CompleteDigits by digit minus one: nine fives
    // set complete[4], while a single 3 leaves complete[2] false.
    R::Grid numbers{};
    for (int x = 0; x < 9; ++x) numbers[x][0] = 5;
    numbers[0][1] = 3;
    auto complete = R::CompleteDigits(numbers);
    EXPECT_TRUE(complete[4]);
    EXPECT_FALSE(complete[2]);
    EXPECT_FALSE(R::BoardFull(numbers));
    for (auto& col : numbers) col.fill(1);
    EXPECT_TRUE(R::BoardFull(numbers)) << "wrong digits count as filled";
    EXPECT_FALSE(R::CompleteDigits(numbers)[0]) << "exactly nine, not more";

    // Cells are listed from the block's low corner: (4, 7) rounds down to (3, 6), and index 8 is
    // the opposite corner (5, 8). A row fixes y and a column fixes x.
    EXPECT_EQ(R::BlockCells(4, 7)[0], (R::CellPos{3, 6}));
    EXPECT_EQ(R::BlockCells(4, 7)[8], (R::CellPos{5, 8}));
    EXPECT_EQ(R::RowCells(6)[8], (R::CellPos{8, 6}));
    EXPECT_EQ(R::ColumnCells(6)[8], (R::CellPos{6, 8}));

    for (auto [text, limit] : {std::pair{"Easy", 5}, {"Medium", 4}, {"Hard", 3}, {"Expert", -1}, {"", -1}})
        EXPECT_EQ(R::MistakeCounterFor(text), limit) << text;
    // Seconds are cut off, not rounded, and minutes run past 59 because there is no hour field:
    // 3725 s is 62 * 60 + 5.
    for (auto [t, s] : {std::pair{0.f, "00:00"}, {59.99f, "00:59"}, {61.f, "01:01"}, {3725.f, "62:05"}}) EXPECT_EQ(R::ClockText(t), s);
}

// Earlier checks win. No selected cell hides the remaining arguments, a prefilled cell is refused
// even with two hints left, and the last flag matters only at zero hints, where it picks between
// the ad and the network message.
TEST(SudokuRules, HintStepsInTheOrderTheButtonChecksThem) {
    using H = R::HintStep;
    EXPECT_EQ(R::DecideHint(false, false, false, 2, true), H::SelectCell);
    EXPECT_EQ(R::DecideHint(true, true, false, 2, true), H::Prefilled);
    EXPECT_EQ(R::DecideHint(true, true, true, 2, true), H::Reveal) << "a wrong entry can be replaced";
    EXPECT_EQ(R::DecideHint(true, false, false, 0, true), H::RewardedAd);
    EXPECT_EQ(R::DecideHint(true, false, false, 0, false), H::NetworkIssue);
}

TEST(SudokuRules, UndoTakesTheLastCellAndRedoGivesCellsBackFirstInFirstOut) {
    R::MoveHistory h;
    h.Register({1, 1});
    h.Register({2, 2});
    // Registering a known cell again neither adds it nor moves it to the end, so (2, 2) is still
    // the last cell and is undone first.
    h.Register({1, 1});
    ASSERT_EQ(h.undoCells.size(), 2u);
    h.MoveLastToRedo(5);
    h.MoveLastToRedo(3);
    EXPECT_FALSE(h.LastUndo());
    auto first = h.PeekRedo();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->cell, (R::CellPos{2, 2})) << "the cell undone first";
    EXPECT_EQ(first->number, 5);
    h.CommitRedo();
    EXPECT_EQ(h.undoCells, (std::vector<R::CellPos>{{2, 2}}));
    h.DropLast();
    // The second call meets an empty undo list and must do nothing. The redo list is untouched by
    // both.
    h.DropLast();
    EXPECT_TRUE(h.undoCells.empty());
    EXPECT_EQ(h.redoCells, (std::vector<R::CellPos>{{1, 1}}));
}

TEST(SudokuRules, ResetGivesEveryDifficultyTwoHintsNoMistakesAndAZeroClock) {
    namespace Core = Project::Games::Sudoku::Scripts::Core;
    Core::LevelMode m;
    m.mode = R::DifficultyMode::Hard;
    m.time = 40;
    m.hintCount = 0;
    m.mistakeCount = 2;
    m.numbers[0][0] = 4;
    m.hintCells.push_back({0, 0, 4});
    m.wrongColorCoordinates.push_back({1, 1});
    m.ResetModeData();
    EXPECT_EQ(m.time, 0);
    EXPECT_EQ(m.hintCount, 2);
    EXPECT_EQ(m.mistakeCount, 0);
    EXPECT_EQ(m.maxMistakeCount, 3);
    EXPECT_TRUE(m.hintCells.empty() && m.wrongColorCoordinates.empty());
    EXPECT_EQ(m.numbers[0][0], 4) << "the grids are kept";

    Core::LevelMode odd;
    // The value 7 is no named difficulty here; the reset must leave the counters alone instead of
    // picking a default limit.
    odd.mode = static_cast<R::DifficultyMode>(7);
    odd.maxMistakeCount = 9;
    odd.mistakeCount = 6;
    odd.ResetModeData();
    EXPECT_EQ(odd.maxMistakeCount, 9) << "a record outside the three difficulties keeps its counters";
    EXPECT_EQ(odd.mistakeCount, 6);
}

TEST(JigsawRules, TheBagGivesEveryDigitOnceAnyDigitCanComeFirstAndThenRunsDry) {
    namespace Sandbox = Project::Games::Sudoku::Scripts::Sandbox;
    for (int first = 0; first < 9; ++first) {
        Sandbox::DigitBag bag;
        bool firstDraw = true;
        std::vector<int> drawn;
        R::RandomInt pick = [&](int lo, int hi) {
            // The first draw takes the index under test and later draws take index 0, which stays
            // valid until the bag is empty. The upper bound is exclusive, so index 8 needs hi to
            // be 9.
            int i = firstDraw ? first : 0;
            firstDraw = false;
            EXPECT_EQ(lo, 0);
            EXPECT_LE(i, hi - 1);
            return i;
        };
        while (auto d = bag.Draw(pick)) drawn.push_back(*d);
        ASSERT_EQ(drawn.size(), 9u);
        EXPECT_EQ(drawn[0], first + 1) << "the last digit of the bag is drawable too";
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_FALSE(bag.Draw(pick));
    }
}
