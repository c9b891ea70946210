/*
 * Makes a uniquely solvable puzzle by filling a full grid and then emptying cells in random order.
 * Each emptied cell is tested at once, first with a cheap look at its row, column and box, then
 * with a full search, and is put back if another digit would also lead to a solution. BuildPuzzle
 * repeats this on new grids until enough cells are hidden or the fills run out.
 */
#include "games/sudoku/rules/PuzzleBuilder.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "games/sudoku/rules/SolutionCounter.h"
#include "games/sudoku/rules/ZSudokuGenerate.h"

namespace Project::Games::Sudoku::Scripts::Rules {

std::vector<CellPos> GetRandomPosList() {
    std::vector<CellPos> out;
    out.reserve(kCells);
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y) out.push_back({x, y});
    return out;
}

namespace {
// Only the solution digit fits the emptied cell: hiding it cannot let another solution in.
bool ForcedByItsLines(const Grid& g, CellPos p) {
    std::uint16_t used = 0;
    for (int k = 0; k < kSide; ++k) {
        used |= static_cast<std::uint16_t>(1u << g[static_cast<size_t>(p.x)][static_cast<size_t>(k)]);
        used |= static_cast<std::uint16_t>(1u << g[static_cast<size_t>(k)][static_cast<size_t>(p.y)]);
    }
    const int bx = p.x - p.x % 3, by = p.y - p.y % 3;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) used |= static_cast<std::uint16_t>(1u << g[static_cast<size_t>(bx + i)][static_cast<size_t>(by + j)]);
    // Empty cells hold 0 and set bit 0, which the mask 0x3FE drops. With 1..8 in sight only bit 9
    // is left, so the count is 1.
    return std::popcount(static_cast<std::uint16_t>(~used & 0x3FE)) == 1;
}
}  // namespace

std::vector<HiddenCell> HideKeepingUnique(const Grid& solution, int toHide, const RandomInt& random) {
    std::vector<HiddenCell> hidden;
    hidden.reserve(static_cast<size_t>(std::max(toHide, 0)));
    Grid puzzle = solution;
    std::vector<CellPos> positions = GetRandomPosList();
    while (static_cast<int>(hidden.size()) < toHide && !positions.empty()) {
        const int i = random(0, static_cast<int>(positions.size()));
        const CellPos p = positions[static_cast<size_t>(i)];
        // Each position is tried once, even if it is put back: hiding more cells can only add
        // solutions, so a cell refused now would be refused later too.
        positions.erase(positions.begin() + i);
        int& cell = puzzle[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)];
        const int v = cell;
        cell = 0;
        if (!ForcedByItsLines(puzzle, p) && HasSolutionWithout(puzzle, p, v)) {
            cell = v;  // a second solution would fit: this cell stays a given
            continue;
        }
        hidden.push_back({p.x, p.y, v});
    }
    return hidden;
}

Puzzle BuildPuzzle(int maxElements, const RandomInt& random) {
    Puzzle best;
    const int givens = random(maxElements, maxElements + 6);
    // With 33 givens drawn, 81 - 33 = 48 cells are to be hidden.
    const int toHide = std::clamp(kCells - givens, 0, kCells);
    for (int fill = 1; fill <= kMaxFills; ++fill) {
        ZSudokuGenerate gen;
        gen.fillValues(random);
        std::vector<HiddenCell> hidden = HideKeepingUnique(gen.mat, toHide, random);
        // The first fill is taken even with nothing hidden, so the result holds a filled grid;
        // later ones must hide strictly more.
        if (fill == 1 || hidden.size() > best.hidden.size()) {
            best.solution = gen.mat;
            best.hidden = std::move(hidden);
        }
        best.fills = fill;
        if (static_cast<int>(best.hidden.size()) == toHide) break;
    }
    best.givens = givens;
    best.reached = static_cast<int>(best.hidden.size()) == toHide;
    return best;
}

}  // namespace Project::Games::Sudoku::Scripts::Rules
