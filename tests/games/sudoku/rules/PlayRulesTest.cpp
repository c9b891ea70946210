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
    R::Board board;
    const auto row = R::RowCells(2);
    for (auto p : row) board.at(p).kind = R::CellKind::Given;
    board.at(row[3]).kind = R::CellKind::Correct;
    board.at(row[4]).kind = R::CellKind::Hint;
    EXPECT_TRUE(R::LineRewarded(board, row)) << "givens, correct entries and hints";
    for (auto kind : {R::CellKind::Wrong, R::CellKind::Open}) {
        board.at(row[7]).kind = kind;
        EXPECT_FALSE(R::LineRewarded(board, row));
    }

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

    EXPECT_EQ(R::BlockCells(4, 7)[0], (R::CellPos{3, 6}));
    EXPECT_EQ(R::BlockCells(4, 7)[8], (R::CellPos{5, 8}));
    EXPECT_EQ(R::RowCells(6)[8], (R::CellPos{8, 6}));
    EXPECT_EQ(R::ColumnCells(6)[8], (R::CellPos{6, 8}));

    for (auto [text, limit] : {std::pair{"Easy", 5}, {"Medium", 4}, {"Hard", 3}, {"Expert", -1}, {"", -1}})
        EXPECT_EQ(R::MistakeCounterFor(text), limit) << text;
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
    h.Register({1, 1});
    ASSERT_EQ(h.undoCells.size(), 2u);
    R::CellValue five, three;
    five.entry = 5;
    three.entry = 3;
    h.MoveLastToRedo(five);
    h.MoveLastToRedo(three);
    EXPECT_FALSE(h.LastUndo());
    auto first = h.PeekRedo();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->cell, (R::CellPos{2, 2})) << "the cell undone first";
    EXPECT_EQ(first->number(), 5);
    EXPECT_EQ(h.RedoNumbers(), (std::vector<int>{5, 3}));
    h.CommitRedo();
    EXPECT_EQ(h.undoCells, (std::vector<R::CellPos>{{2, 2}}));
    h.DropLast();
    h.DropLast();
    EXPECT_TRUE(h.undoCells.empty());
    EXPECT_EQ(h.redoCells, (std::vector<R::CellPos>{{1, 1}}));
}

TEST(SudokuRules, EachMoveLeavesTheCellAsThePlayerSeesIt) {
    using K = R::CellKind;
    using F = R::Face;
    R::Grid solution{};
    for (auto& col : solution) col.fill(4);
    R::Board b = R::NewBoard(solution, {{1, 1, 4}});
    EXPECT_EQ(b.at({0, 0}).kind, K::Given);
    EXPECT_FALSE(b.at({0, 0}).editable);
    const R::CellValue hidden = b.at({1, 1});
    EXPECT_EQ(hidden.entry, 0);
    EXPECT_EQ(hidden.solution, 4);
    EXPECT_TRUE(hidden.editable && !hidden.digitShown);

    struct Step {
        const char* what;
        void (*move)(R::CellValue&);
        int entry;
        K kind;
        bool editable, shown;
        F face;
        uint16_t notes;
    } steps[] = {
        {"wrong pen digit", [](R::CellValue& c) { R::Enter(c, 7, false, DataEntryMode::Pen); }, 7, K::Wrong, true, true, F::Wrong, 0},
        {"a note over it hides the digit", [](R::CellValue& c) { R::Enter(c, 2, false, DataEntryMode::Pencil); }, 7, K::Open, true, false, F::Wrong, 0b10},
        {"a second note", [](R::CellValue& c) { R::Enter(c, 4, true, DataEntryMode::Pencil); }, 7, K::Open, true, false, F::Wrong, 0b1010},
        {"the right digit clears the notes", [](R::CellValue& c) { R::Enter(c, 4, true, DataEntryMode::Pen); }, 4, K::Correct, true, true, F::Right, 0},
        {"a rewarded line", [](R::CellValue& c) { R::Gratify(c, false); }, 4, K::Correct, true, true, F::Right, 0},
        {"undo", [](R::CellValue& c) { R::Clear(c); }, 0, K::Open, true, false, F::Right, 0},
        {"redo: plain digit, open marker", [](R::CellValue& c) { R::Redo(c, 4, DataEntryMode::Pen); }, 4, K::Open, true, true, F::Plain, 0},
        {"a hint", [](R::CellValue& c) { R::RevealHint(c); }, 4, K::Hint, false, true, F::Plain, 0},
    };
    R::CellValue c = hidden;
    for (const auto& s : steps) {
        s.move(c);
        EXPECT_EQ(c.entry, s.entry) << s.what;
        EXPECT_EQ(c.kind, s.kind) << s.what;
        EXPECT_EQ(c.editable, s.editable) << s.what;
        EXPECT_EQ(c.digitShown, s.shown) << s.what;
        if (s.shown) {
            EXPECT_EQ(c.face, s.face) << s.what;
        }
        EXPECT_EQ(c.notes, s.notes) << s.what;
    }
    EXPECT_EQ(R::DecideErase(&c), R::EraseStep::Refused) << "a hint is locked";
    EXPECT_EQ(R::DecideErase(nullptr), R::EraseStep::Refused);
    EXPECT_EQ(R::DecideErase(&hidden), R::EraseStep::Clear);

    // A record's digits and lists, once its kept board was dropped by a reset.
    R::Grid numbers = solution;
    numbers[1][1] = 7;
    numbers[2][2] = 0;
    R::Board back = R::BoardFromRecord(numbers, solution, {{1, 1}}, {}, {}, {});
    EXPECT_EQ(back.at({1, 1}).kind, K::Wrong);
    EXPECT_TRUE(back.at({1, 1}).editable);
    EXPECT_EQ(back.at({0, 0}).kind, K::Given);
    EXPECT_FALSE(back.at({2, 2}).digitShown);
    EXPECT_TRUE(back.at({2, 2}).editable);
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
