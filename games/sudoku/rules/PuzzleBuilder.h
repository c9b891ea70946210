#pragma once
#include <vector>

#include "games/sudoku/rules/Grid.h"

namespace Project::Games::Sudoku::Scripts::Rules {

// One puzzle: the solution, and the cells to hide in the order they were picked.
struct Puzzle {
    Grid solution{};
    std::vector<HiddenCell> hidden;
    int givens = 0;  // the drawn count of givens: 81 - hidden.size() unless `reached` is false
    int fills = 0;   // solutions filled to get there
    bool reached = true;
};

// The 81 positions, x outer and y inner: (0,0), (0,1), ..., (8,8).
std::vector<CellPos> GetRandomPosList();

// Draws the givens uniformly in [maxElements, maxElements + 5], fills a solution and hides
// cells picked at random, but only while the puzzle keeps exactly one solution: a cell whose
// hiding would let a second solution in stays shown and another is picked. When the picks run
// out before enough cells are hidden, a new solution is filled. After kMaxFills fills the
// puzzle with the most hidden cells is kept (`reached` false), so a build always ends.
Puzzle BuildPuzzle(int maxElements, const RandomInt& random);

// Hides cells of `solution` at random while the puzzle stays unique, up to `toHide` cells.
std::vector<HiddenCell> HideKeepingUnique(const Grid& solution, int toHide, const RandomInt& random);

inline constexpr int kMaxFills = 64;

}  // namespace Project::Games::Sudoku::Scripts::Rules
