/*
 * Builds a full grid in two stages that share `mat`. The diagonal boxes are filled by random draws
 * with retries, then fillRemaining walks a fixed list of the other cells, forward when a digit
 * fits and back when a cell runs out of digits. The grid has to be cleared before the first stage,
 * because both stages treat any digit already there as used.
 */
#include "games/sudoku/rules/ZSudokuGenerate.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace Project::Games::Sudoku::Scripts::Rules {

void ZSudokuGenerate::fillValues(const RandomInt& random) {
    mat = {};
    fillDiagonal(random);
    fillRemaining(0, SRN);
}

void ZSudokuGenerate::fillDiagonal(const RandomInt& random) {
    // The boxes at (0, 0), (3, 3) and (6, 6) share no row or column, so checking within the box is
    // enough.
    for (int r = 0; r < N; r += SRN) fillBox(r, r, random);
}

void ZSudokuGenerate::fillBox(int row, int col, const RandomInt& random) {
    for (int i = 0; i < SRN; ++i)
        for (int j = 0; j < SRN; ++j) {
            int num = 0;
            // The upper bound is exclusive, giving 1..9. The box must start out empty, or the draw
            // could repeat without end.
            do num = random(1, N + 1);
            while (!unUsedInBox(row, col, num));
            mat[row + i][col + j] = num;
        }
}

namespace {
// The cells the search visits from (i, j), in the order of its skipping rules:
// the three diagonal boxes are passed over and the search ends past the last row.
std::vector<CellPos> SearchOrder(int i, int j) {
    // Starting at (0, 3) this yields 54 cells: columns 3..8 in rows 0..2, columns 0..2 and 6..8 in
    // rows 3..5, and columns 0..5 in rows 6..8.
    std::vector<CellPos> order;
    for (;;) {
        if (j >= kSide && i < kSide - 1) {
            ++i;
            j = 0;
        }
        if (i >= kSide && j >= kSide) break;
        if (i < 3) {
            if (j < 3) j = 3;
        } else if (i < 6) {
            if (j == (i / 3) * 3) j += 3;
        } else if (j == 6) {
            ++i;
            j = 0;
            if (i >= kSide) break;
        }
        if (i >= kSide || j >= kSide) break;
        order.push_back({i, j});
        ++j;
    }
    return order;
}
}  // namespace

// Cells on the path must be 0 on entry, since a digit found there would stay marked as used. After
// a false return they are 0 again.
bool ZSudokuGenerate::fillRemaining(int i, int j) {
    const std::vector<CellPos> order = SearchOrder(i, j);
    std::uint16_t rows[kSide] = {}, cols[kSide] = {}, boxes[kSide] = {};
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y)
            if (int v = mat[x][y]; v > 0) {
                const auto bit = static_cast<std::uint16_t>(1u << v);
                rows[x] |= bit;
                cols[y] |= bit;
                boxes[BoxOf(x, y)] |= bit;
            }
    const int n = static_cast<int>(order.size());
    std::vector<std::uint16_t> candidates(order.size() + 1);
    auto freeAt = [&](int k) {
        const CellPos p = order[static_cast<size_t>(k)];
        return static_cast<std::uint16_t>(~(rows[p.x] | cols[p.y] | boxes[BoxOf(p.x, p.y)]) & 0x3FE);
    };
    auto setAt = [&](int k, std::uint16_t bit) {
        const CellPos p = order[static_cast<size_t>(k)];
        rows[p.x] ^= bit;
        cols[p.y] ^= bit;
        boxes[BoxOf(p.x, p.y)] ^= bit;
    };
    int k = 0;
    if (n > 0) candidates[0] = freeAt(0);
    while (k < n) {
        // Holds the digits not yet tried at step k; coming back to a cell goes on with these
        // instead of starting over.
        auto& c = candidates[static_cast<size_t>(k)];
        if (c) {
            const auto bit = static_cast<std::uint16_t>(c & -c);  // the smallest digit left: ascending order
            c ^= bit;
            setAt(k, bit);
            mat[order[static_cast<size_t>(k)].x][order[static_cast<size_t>(k)].y] = std::countr_zero(bit);
            if (++k < n) candidates[static_cast<size_t>(k)] = freeAt(k);
        } else {
            if (k == 0) return false;
            mat[order[static_cast<size_t>(k)].x][order[static_cast<size_t>(k)].y] = 0;
            --k;
            const CellPos p = order[static_cast<size_t>(k)];
            // The digit is read from `mat` to clear its mask bits, so this has to come before the
            // cell is set to 0.
            setAt(k, static_cast<std::uint16_t>(1u << mat[p.x][p.y]));
            mat[p.x][p.y] = 0;
        }
    }
    return true;
}

// Cell (4, 7) is checked against the box starting at (3, 6). A digit already standing at (i, j)
// itself counts as used.
bool ZSudokuGenerate::CheckIfSafe(int i, int j, int num) const {
    return unUsedInRow(i, num) && unUsedInCol(j, num) && unUsedInBox(i - i % SRN, j - j % SRN, num);
}

bool ZSudokuGenerate::unUsedInRow(int i, int num) const {
    for (int j = 0; j < N; ++j)
        if (mat[i][j] == num) return false;
    return true;
}

bool ZSudokuGenerate::unUsedInCol(int j, int num) const {
    for (int i = 0; i < N; ++i)
        if (mat[i][j] == num) return false;
    return true;
}

bool ZSudokuGenerate::unUsedInBox(int rowStart, int colStart, int num) const {
    for (int i = 0; i < SRN; ++i)
        for (int j = 0; j < SRN; ++j)
            if (mat[rowStart + i][colStart + j] == num) return false;
    return true;
}

}  // namespace Project::Games::Sudoku::Scripts::Rules
