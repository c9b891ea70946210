#include "games/tic_tac_toe/rules/Lines.h"

#include <algorithm>

namespace Tic_Tac_Toe::Scripts::Rules {

namespace {
// Walks from `start` by (dr, dc) to the board's edge; adds the first `run` consecutive cells of `mark`.
void Walk(const Grid& g, Cell start, int dr, int dc, char mark, int run, std::vector<Line>& out) {
    Line collected;
    for (Cell c = start; g.Inside(c); c = {c.row + dr, c.col + dc}) {
        if (g.At(c) != mark) {
            collected.clear();
            continue;
        }
        collected.push_back(c);
        if (static_cast<int>(collected.size()) == run) {
            out.push_back(std::move(collected));
            return;
        }
    }
}
}  // namespace

std::vector<Line> CompletedLines(const Grid& g, Cell move, int run) {
    std::vector<Line> lines;
    if (!g.Inside(move) || run < 1) return lines;
    const char mark = g.At(move);
    if (mark == kEmpty) return lines;
    const int n = g.size();
    Walk(g, {move.row, 0}, 0, 1, mark, run, lines);
    Walk(g, {0, move.col}, 1, 0, mark, run, lines);
    // Down-right: row - col is constant; the walk starts on the top row or the left column.
    const int down = std::min(move.row, move.col);
    const Cell downStart{move.row - down, move.col - down};
    if (n - std::max(downStart.row, downStart.col) >= run) Walk(g, downStart, 1, 1, mark, run, lines);
    // Up-right: row + col is constant; the walk starts on the top row or the right column.
    const int up = std::min(move.row, n - 1 - move.col);
    const Cell upStart{move.row - up, move.col + up};
    if (std::min(n - upStart.row, upStart.col + 1) >= run) Walk(g, upStart, 1, -1, mark, run, lines);
    return lines;
}

}  // namespace Tic_Tac_Toe::Scripts::Rules
