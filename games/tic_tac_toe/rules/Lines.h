#pragma once
#include <cstddef>
#include <vector>

namespace Tic_Tac_Toe::Scripts::Rules {

// A mark on the board: 'X', 'O', or kEmpty.
inline constexpr char kEmpty = 0;

struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};
using Line = std::vector<Cell>;

// The marks of an n x n board, row by row.
class Grid {
public:
    explicit Grid(int n = 3) : n_(n), cells_(static_cast<size_t>(n * n), kEmpty) {}
    int size() const { return n_; }
    bool Inside(Cell c) const { return c.row >= 0 && c.col >= 0 && c.row < n_ && c.col < n_; }
    char At(Cell c) const { return cells_[Index(c)]; }
    void Set(Cell c, char mark) { cells_[Index(c)] = mark; }
    int Index(Cell c) const { return c.row * n_ + c.col; }
    Cell CellAt(int index) const { return {index / n_, index % n_}; }

private:
    int n_;
    std::vector<char> cells_;
};

// The one line checker of every board size. For a mark just placed at `move`, walks
// in this order the move's row (left to right), its column (top to bottom), its
// down-right diagonal (from the top-left end) and its up-right diagonal (from the
// top-right end), counting consecutive cells of that mark; the first `run` of them in
// a walk is a completed line. Diagonals shorter than `run` are not walked.
// Lines away from the move cannot be complete: the game would have ended earlier.
std::vector<Line> CompletedLines(const Grid& grid, Cell move, int run);

}  // namespace Tic_Tac_Toe::Scripts::Rules
