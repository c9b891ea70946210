// The Tic-Tac-Toe Hard of the first release on boards of 5 x 5 and larger, kept unchanged as the
// fixed yardstick bench_tictactoe plays today's Hard against: a win when there is one, else the
// block of a single immediate threat, else the cell that makes its longest run with room to win.
#pragma once
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "games/tic_tac_toe/rules/Match.h"

namespace reference_hard {

using namespace Tic_Tac_Toe::Scripts::Rules;

inline std::vector<Cell> WinningCells(const Match& match, char mark) {
    std::vector<Cell> cells;
    Grid g = match.grid();
    for (Cell c : match.FreeCells()) {
        g.Set(c, mark);
        if (!CompletedLines(g, c, match.shape().run).empty()) cells.push_back(c);
        g.Set(c, kEmpty);
    }
    return cells;
}

inline constexpr std::array<std::array<int, 2>, 4> kDirections{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};

struct RunScore {
    int best = 0;
    int total = 0;
    int centre = 0;
    bool operator>(const RunScore& o) const {
        if (best != o.best) return best > o.best;
        if (total != o.total) return total > o.total;
        return centre > o.centre;
    }
};

inline RunScore ScoreRun(const Grid& g, Cell c, char me, int run) {
    RunScore s;
    const char opp = Opponent(me);
    for (auto [dr, dc] : kDirections) {
        int own = 1, open = 0, room = 1;
        for (int side : {1, -1}) {
            Cell p{c.row + side * dr, c.col + side * dc};
            while (g.Inside(p) && g.At(p) == me) ++own, ++room, p = {p.row + side * dr, p.col + side * dc};
            if (g.Inside(p) && g.At(p) == kEmpty) ++open;
            while (g.Inside(p) && g.At(p) != opp && room < run) ++room, p = {p.row + side * dr, p.col + side * dc};
        }
        if (room < run) continue;
        int score = own * 4 + open;
        s.best = std::max(s.best, score);
        s.total += score;
    }
    const int mid = g.size() / 2;
    s.centre = -(std::abs(c.row - mid) + std::abs(c.col - mid));
    return s;
}

inline std::optional<Cell> HardMove(const Match& match) {
    if (match.over()) return std::nullopt;
    auto free = match.FreeCells();
    if (free.empty()) return std::nullopt;
    const char me = match.toMove();
    if (auto wins = reference_hard::WinningCells(match, me); !wins.empty()) return wins.front();
    if (auto threats = reference_hard::WinningCells(match, Opponent(me)); threats.size() == 1) return threats.front();
    Cell best = free.front();
    RunScore bestScore = ScoreRun(match.grid(), best, me, match.shape().run);
    for (Cell c : free) {
        RunScore s = ScoreRun(match.grid(), c, me, match.shape().run);
        if (s > bestScore) bestScore = s, best = c;
    }
    return best;
}

}  // namespace reference_hard
