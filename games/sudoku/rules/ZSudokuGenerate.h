#pragma once
#include "games/sudoku/rules/Grid.h"

namespace Project::Games::Sudoku::Scripts::Rules {

// Fills a complete solution: the three diagonal boxes at random, then the rest by
// depth-first search over the other cells, digits tried in ascending order, so equal
// diagonal boxes always give the same grid. The search keeps the used digits of each
// row, column and box as bitmasks instead of scanning the grid for every try.
class ZSudokuGenerate {
public:
    static constexpr int N = kSide;
    static constexpr int SRN = 3;
    Grid mat{};

    void fillValues(const RandomInt& random);
    void fillDiagonal(const RandomInt& random);
    void fillBox(int row, int col, const RandomInt& random);
    // Completes the grid from (i, j) on; false when no completion exists.
    bool fillRemaining(int i, int j);
    bool CheckIfSafe(int i, int j, int num) const;
    bool unUsedInRow(int i, int num) const;
    bool unUsedInCol(int j, int num) const;
    bool unUsedInBox(int rowStart, int colStart, int num) const;
};

}  // namespace Project::Games::Sudoku::Scripts::Rules
