/*
 * Solves a grid by backtracking to tell how many completions it has, up to a limit. Load turns the
 * givens into used-digit masks and a list of empty cells, Exclude may bar one digit from one cell,
 * and Count then runs the recursion. Masks and list are changed in place and restored on the way
 * back, so the descent copies no grid.
 */
#include "games/sudoku/rules/SolutionCounter.h"

#include <bit>
#include <cstdint>

namespace Project::Games::Sudoku::Scripts::Rules {

namespace {

using Mask = std::uint16_t;
constexpr Mask kAll = 0x3FE;  // digits 1..9 as bits 1..9

// Depth-first search on bitmasks, always branching on the empty cell with the fewest
// candidates, so forced cells are filled before any guess.
class Search {
public:
    // Needs a fresh Search, since neither the masks nor emptyCount_ are cleared here. It fails on
    // a value outside 0..9 or a digit repeated in a row, column or box.
    bool Load(const Grid& g) {
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) {
                const int v = g[static_cast<size_t>(x)][static_cast<size_t>(y)];
                if (v == 0) {
                    empty_[emptyCount_++] = static_cast<std::uint8_t>(x * kSide + y);
                    continue;
                }
                if (v < 1 || v > 9) return false;
                const Mask bit = static_cast<Mask>(1u << v);
                if ((rows_[x] | cols_[y] | boxes_[BoxOf(x, y)]) & bit) return false;
                Toggle(x, y, bit);
            }
        return true;
    }
    void Exclude(CellPos at, int digit) {
        excludeCell_ = at.x * kSide + at.y;
        excludeMask_ = static_cast<Mask>(1u << digit);
    }
    int Count(int limit) {
        limit_ = limit;
        found_ = 0;
        Recurse(emptyCount_);
        return found_;
    }

private:
    // XOR both places and removes a digit, which works because a digit is placed only while its
    // bit is clear in all three masks.
    void Toggle(int x, int y, Mask bit) {
        rows_[x] ^= bit;
        cols_[y] ^= bit;
        boxes_[BoxOf(x, y)] ^= bit;
    }
    Mask Free(int cell) const {
        const int x = cell / kSide, y = cell % kSide;
        Mask m = static_cast<Mask>(~(rows_[x] | cols_[y] | boxes_[BoxOf(x, y)]) & kAll);
        if (cell == excludeCell_) m = static_cast<Mask>(m & ~excludeMask_);
        return m;
    }
    // The first `left` entries of empty_ are the cells still open.
    void Recurse(int left) {
        if (left == 0) {
            ++found_;
            return;
        }
        int best = -1, bestCount = 10;
        Mask bestMask = 0;
        for (int k = 0; k < left; ++k) {
            const Mask m = Free(empty_[k]);
            const int c = std::popcount(m);
            if (c < bestCount) {
                best = k;
                bestCount = c;
                bestMask = m;
                // With one candidate there is nothing to guess, and with none the branch is dead,
                // so the scan can stop.
                if (c <= 1) break;
            }
        }
        if (bestCount == 0) return;
        const int cell = empty_[best];
        // Moving the chosen cell to the end keeps the open ones in the first left - 1 entries; the
        // swap is undone after the loop, so the caller finds its list unchanged.
        empty_[best] = empty_[left - 1];
        empty_[left - 1] = static_cast<std::uint8_t>(cell);
        const int x = cell / kSide, y = cell % kSide;
        // Digits are taken from the lowest bit up: mask 0b10100 tries 2, then 4.
        for (Mask m = bestMask; m && found_ < limit_; m = static_cast<Mask>(m & (m - 1))) {
            const Mask bit = static_cast<Mask>(m & -m);
            Toggle(x, y, bit);
            Recurse(left - 1);
            Toggle(x, y, bit);
        }
        empty_[left - 1] = empty_[best];
        empty_[best] = static_cast<std::uint8_t>(cell);
    }

    Mask rows_[kSide] = {}, cols_[kSide] = {}, boxes_[kSide] = {};
    std::uint8_t empty_[kCells] = {};
    int emptyCount_ = 0;
    int excludeCell_ = -1;
    Mask excludeMask_ = 0;
    int limit_ = 2;
    int found_ = 0;
};

}  // namespace

int CountSolutions(const Grid& puzzle, int limit) {
    Search s;
    if (!s.Load(puzzle)) return 0;
    return s.Count(limit);
}

// Cell `at` must be 0 in the puzzle, as the exclusion is consulted only for empty cells.
bool HasSolutionWithout(const Grid& puzzle, CellPos at, int except) {
    Search s;
    if (!s.Load(puzzle)) return false;
    s.Exclude(at, except);
    return s.Count(1) > 0;
}

}  // namespace Project::Games::Sudoku::Scripts::Rules
