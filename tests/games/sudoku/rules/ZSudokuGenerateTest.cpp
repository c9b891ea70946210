/*
 * Checks the sudoku grid fill, the solution counter and the puzzle builder against slow reference
 * versions that are simple enough to verify by reading. The fill must produce exactly the grid of
 * the plain backtracking search, and the counter must agree with a brute-force count. Finished
 * puzzles are then checked for the number of hidden cells, a valid solution and uniqueness. Fixed
 * seeds make the runs repeatable, and tests that share one random source across runs depend on the
 * order of their draws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

#include "games/sudoku/rules/PuzzleBuilder.h"
#include "games/sudoku/rules/SolutionCounter.h"
#include "games/sudoku/rules/ZSudokuGenerate.h"

namespace R = Project::Games::Sudoku::Scripts::Rules;

namespace {

R::RandomInt Seeded(std::uint32_t seed) {
    // The generator sits behind a shared pointer so that copies of the callable continue one
    // sequence. With the generator held by value, each copy would replay the same numbers.
    auto gen = std::make_shared<std::mt19937>(seed);
    // The upper bound is exclusive: (0, 9) gives 0 to 8. An empty range returns lo without using
    // up a number.
    return [gen](int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>((*gen)() % static_cast<std::uint32_t>(hi - lo)); };
}

// The grid fill written the plain way: scan the grid for every try, recurse cell by cell.
struct PlainFill {
    R::Grid mat{};
    bool Safe(int i, int j, int num) const {
        // The cell being tried holds 0 and num is at least 1, so the cell can't clash with itself.
        for (int k = 0; k < 9; ++k)
            if (mat[i][k] == num || mat[k][j] == num) return false;
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                if (mat[i - i % 3 + a][j - j % 3 + b] == num) return false;
        return true;
    }
    // Fills the cells outside the diagonal boxes in row order, trying digits upwards, so the
    // result is the first completion in that order. That makes it comparable cell by cell with the
    // faster search. The diagonal boxes must be filled beforehand.
    bool Remaining(int i, int j) {
        if (j >= 9 && i < 8) {
            ++i;
            j = 0;
        }
        if (i >= 9 && j >= 9) return true;
        // These branches jump over the diagonal boxes: rows 0 to 2 start at column 3, rows 3 to 5
        // go from column 3 to 6, and rows 6 to 8 end at column 6. Reaching (8, 6) therefore means
        // the grid is complete.
        if (i < 3) {
            if (j < 3) j = 3;
        } else if (i < 6) {
            if (j == (i / 3) * 3) j += 3;
        } else if (j == 6) {
            ++i;
            j = 0;
            if (i >= 9) return true;
        }
        for (int num = 1; num <= 9; ++num)
            if (Safe(i, j, num)) {
                mat[i][j] = num;
                if (Remaining(i, j + 1)) return true;
                // Clearing the cell before the next digit matters, because Safe would otherwise
                // count the abandoned digit against later tries.
                mat[i][j] = 0;
            }
        return false;
    }
};

// Counts completions the slow, obvious way (first empty cell, digits 1..9), up to `limit`.
int PlainCount(R::Grid& g, int limit) {
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            if (g[x][y]) continue;
            int n = 0;
            for (int v = 1; v <= 9 && n < limit; ++v) {
                bool ok = true;
                for (int k = 0; k < 9 && ok; ++k) ok = g[x][k] != v && g[k][y] != v;
                for (int a = 0; a < 3 && ok; ++a)
                    for (int b = 0; b < 3 && ok; ++b) ok = g[x - x % 3 + a][y - y % 3 + b] != v;
                if (!ok) continue;
                g[x][y] = v;
                // Passing on only the remaining allowance keeps the total within the limit: with a
                // limit of 3 and 2 found, the next branch stops after 1.
                n += PlainCount(g, limit - n);
                g[x][y] = 0;
            }
            // Branching on the first empty cell alone is enough, since each completion gives that
            // cell exactly one digit. Going on to other cells would count completions repeatedly.
            return n;
        }
    return 1;
}

void ExpectValidSolution(const R::Grid& g) {
    for (int a = 0; a < 9; ++a) {
        std::set<int> row, col, box;
        for (int b = 0; b < 9; ++b) {
            row.insert(g[a][b]);
            col.insert(g[b][a]);
            // Box a starts at row (a / 3) * 3 and column (a % 3) * 3. For a = 5 and b = 7 this
            // reads row 3 + 2 and column 6 + 1.
            box.insert(g[(a / 3) * 3 + b / 3][(a % 3) * 3 + b % 3]);
        }
        const std::set<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
        EXPECT_EQ(row, all) << "line " << a;
        EXPECT_EQ(col, all) << "line " << a;
        EXPECT_EQ(box, all) << "box " << a;
    }
}

}  // namespace

TEST(SudokuFill, GivesAValidGridThatTheDiagonalBoxesAloneDecide) {
    auto random = Seeded(11);
    for (int run = 0; run < 200; ++run) {
        R::ZSudokuGenerate gen;
        gen.fillDiagonal(random);
        PlainFill plain;
        plain.mat = gen.mat;
        // The copy must be taken before fillRemaining, which writes into gen.mat.
        const R::Grid diagonal = gen.mat;
        ASSERT_TRUE(gen.fillRemaining(0, 3));
        ASSERT_TRUE(plain.Remaining(0, 3));
        ExpectValidSolution(gen.mat);
        EXPECT_EQ(gen.mat, plain.mat) << "run " << run << ": the bitmask search must find the plain search's grid";
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if (R::BoxOf(x, y) % 4 == 0) {
                    EXPECT_EQ(gen.mat[x][y], diagonal[x][y]) << "diagonal boxes are kept as drawn";
                }
        R::ZSudokuGenerate again;
        again.mat = diagonal;
        again.fillRemaining(0, 3);
        EXPECT_EQ(again.mat, gen.mat);
        if (HasFailure()) break;
    }
}

TEST(SudokuFill, ReportsAGridThatCannotBeCompleted) {
    R::ZSudokuGenerate gen;
    auto random = Seeded(3);
    gen.fillDiagonal(random);
    // Two equal digits in row 0 outside the first box leave no room for them elsewhere in the row.
    gen.mat[0][3] = gen.mat[0][0];
    // The search starts at column 4 because (0, 3) is already set. With a digit repeated, row 0
    // lacks some other digit; the three top boxes need that digit three times, but only rows 1 and
    // 2 can hold it.
    EXPECT_FALSE(gen.fillRemaining(0, 4));
}

TEST(SudokuSolutionCounter, AgreesWithAPlainCounter) {
    auto random = Seeded(5);
    R::ZSudokuGenerate gen;
    gen.fillValues(random);
    R::Grid g = gen.mat;
    EXPECT_EQ(R::CountSolutions(g), 1);
    // Empty cells at random and compare both counters as the puzzle opens up.
    for (int k = 0; k < 60; ++k) {
        // The same cell may be drawn twice, so k + 1 counts draws and not empty cells.
        int x = random(0, 9), y = random(0, 9);
        g[x][y] = 0;
        if (k % 6 == 5) {
            R::Grid copy = g;
            EXPECT_EQ(R::CountSolutions(g, 3), PlainCount(copy, 3)) << "after " << k + 1 << " cells";
        }
    }
    R::Grid broken = gen.mat;
    broken[0][0] = broken[0][1];
    EXPECT_EQ(R::CountSolutions(broken), 0) << "givens that break a row";
    R::Grid empty{};
    EXPECT_EQ(R::CountSolutions(empty, 2), 2);
}

TEST(SudokuPuzzle, HidesTheRightCountKeepsOneSolutionAndListsTheSolutionDigits) {
    struct Case {
        int base, minHidden, maxHidden;
    } cases[] = {{40, 36, 41}, {32, 44, 49}, {27, 49, 54}};
    auto random = Seeded(2026);
    for (const auto& c : cases) {
        std::set<int> counts;
        for (int run = 0; run < 40; ++run) {
            R::Puzzle p = R::BuildPuzzle(c.base, random);
            ASSERT_TRUE(p.reached);
            const int hidden = static_cast<int>(p.hidden.size());
            EXPECT_GE(hidden, c.minHidden) << "base " << c.base;
            EXPECT_LE(hidden, c.maxHidden) << "base " << c.base;
            EXPECT_EQ(81 - hidden, p.givens);
            counts.insert(hidden);
            ExpectValidSolution(p.solution);
            R::Grid puzzle = p.solution;
            std::set<std::pair<int, int>> seen;
            for (const auto& h : p.hidden) {
                EXPECT_EQ(h.value, p.solution[h.x][h.y]);
                EXPECT_TRUE(seen.insert({h.x, h.y}).second) << "a cell is hidden once";
                puzzle[h.x][h.y] = 0;
            }
            // A limit of 2 is enough to tell one solution from several and keeps the slow count
            // short.
            EXPECT_EQ(PlainCount(puzzle, 2), 1) << "base " << c.base << " run " << run;
            if (HasFailure()) return;
        }
        EXPECT_GE(counts.size(), 4u) << "the count of givens is drawn, base " << c.base;
    }
}

TEST(SudokuPuzzle, KeepsTheMostHiddenPuzzleWhenTheGivensCannotBeReached) {
    // Seventeen givens is at the edge of what any puzzle can have; ten is below it.
    R::Puzzle p = R::BuildPuzzle(10, Seeded(1));
    EXPECT_FALSE(p.reached);
    // Giving up is allowed only after the full number of fills, and the puzzle returned must still
    // have a single solution.
    EXPECT_EQ(p.fills, R::kMaxFills);
    R::Grid puzzle = p.solution;
    for (const auto& h : p.hidden) puzzle[h.x][h.y] = 0;
    EXPECT_EQ(R::CountSolutions(puzzle, 2), 1);
    EXPECT_GT(p.hidden.size(), 50u);
}
