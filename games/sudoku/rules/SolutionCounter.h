#pragma once
#include "games/sudoku/rules/Grid.h"

namespace Project::Games::Sudoku::Scripts::Rules {

// Counts the completions of a puzzle (0 = empty cell), stopping at `limit`.
// A puzzle whose givens break a row, column or box has none.
int CountSolutions(const Grid& puzzle, int limit = 2);

// True when the puzzle has a completion in which cell `at` holds a digit other than `except`.
// With a puzzle that had one solution before `at` was emptied, this is exactly "emptying it
// lets a second solution in".
bool HasSolutionWithout(const Grid& puzzle, CellPos at, int except);

}  // namespace Project::Games::Sudoku::Scripts::Rules
