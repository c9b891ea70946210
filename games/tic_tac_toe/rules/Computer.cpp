/*
 * Chooses the computer's move from a match without changing that match: trial marks go on copies
 * of its grid. ChooseMove picks between EasyMove, which is mostly random, and HardMove, which
 * searches the whole tree on 3 x 3 and uses wins, blocks and run scores on larger boards. Both
 * look for immediate threats through WinningCells, and all chance comes from the caller's Draw.
 */
#include "games/tic_tac_toe/rules/Computer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace Tic_Tac_Toe::Scripts::Rules {

const char* LevelName(Level level) {
    switch (level) {
        case Level::Easy: return "Easy";
        case Level::Medium: return "Medium";
        case Level::Hard: return "Hard";
    }
    return "Hard";
}

std::optional<Level> LevelNamed(std::string_view name) {
    for (Level l : {Level::Easy, Level::Medium, Level::Hard})
        if (name == LevelName(l)) return l;
    return std::nullopt;
}

std::vector<Cell> WinningCells(const Match& match, char mark) {
    std::vector<Cell> cells;
    Grid g = match.grid();
    for (Cell c : match.FreeCells()) {
        // Each trial mark is removed again before the next cell, so every cell is judged against
        // the real position.
        g.Set(c, mark);
        if (!CompletedLines(g, c, match.shape().run).empty()) cells.push_back(c);
        g.Set(c, kEmpty);
    }
    return cells;
}

namespace {

// Without a draw function the answer is 0, and a result out of range is clamped. The count must be
// at least 1, or the clamp's bounds would cross; callers check for free cells first.
int Pick(const Draw& draw, int count) {
    int i = draw ? draw(0, count) : 0;
    return std::clamp(i, 0, count - 1);
}

// Full search of the 3 x 3 tree from the side to move: +(10 - depth) for a win, 0 for a draw.
class SmallBoardSearch {
public:
    explicit SmallBoardSearch(const Match& m) : grid_(m.grid()), run_(m.shape().run) { memo_.fill(kUnknown); }

    Cell Best(char me, int filled) {
        Cell best{-1, -1};
        int bestScore = -1000;
        for (int i = 0; i < 9; ++i) {
            Cell c = grid_.CellAt(i);
            if (grid_.At(c) != kEmpty) continue;
            int score = ScoreAfter(c, me, filled, 1);
            // Only a strictly better score replaces the choice, so ties go to the earliest cell in
            // row order. On an empty board every opening scores 0, and (0, 0) is played.
            if (score > bestScore) bestScore = score, best = c;
        }
        return best;
    }

private:
    static constexpr int kUnknown = -10000;

    // The score for `me` of playing `c` now.
    int ScoreAfter(Cell c, char me, int filled, int depth) {
        grid_.Set(c, me);
        int score;
        // A win at once scores 10 - 1 = 9, and the latest possible one, at depth 9, still scores
        // 1, above a draw. A win by the opponent's next reply comes back negated as -8, so later
        // losses rank above earlier ones.
        if (!CompletedLines(grid_, c, run_).empty())
            score = 10 - depth;
        else if (filled + 1 == 9)
            score = 0;
        else
            score = -Value(Opponent(me), filled + 1, depth + 1);
        // The grid is shared by the whole recursion, so each mark must be taken back before
        // returning.
        grid_.Set(c, kEmpty);
        return score;
    }

    // The best score the side to move can force; the position fixes the depth, so it is memoised by position.
    int Value(char me, int filled, int depth) {
        int key = Key();
        if (memo_[static_cast<size_t>(key)] != kUnknown) return memo_[static_cast<size_t>(key)];
        int best = -1000;
        for (int i = 0; i < 9; ++i) {
            Cell c = grid_.CellAt(i);
            if (grid_.At(c) == kEmpty) best = std::max(best, ScoreAfter(c, me, filled, depth));
        }
        memo_[static_cast<size_t>(key)] = best;
        return best;
    }

    // Reads the nine cells as base-3 digits (empty 0, X 1, O 2), which gives each position its own
    // key below 3^9 = 19683, the size of memo_.
    int Key() const {
        int k = 0;
        for (int i = 0; i < 9; ++i) {
            char m = grid_.At(grid_.CellAt(i));
            k = k * 3 + (m == 'X' ? 1 : m == 'O' ? 2 : 0);
        }
        return k;
    }

    Grid grid_;
    int run_;
    std::array<int, 19683> memo_;
};

constexpr std::array<std::array<int, 2>, 4> kDirections{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};

// How good `c` is for extending `me`'s runs: per direction the run it would make (only where the
// line has room for a winning run) and its open ends; then the number of such lines; then nearness to the middle.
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

// Scores a free cell as if `me` already stood on it, without writing to the grid: `own` starts at
// 1 for that mark. On an empty 5 x 5 board with a run of 4, the middle cell gets 1 * 4 + 2 = 6 in
// each of four directions, total 24. A corner gets 5 in three directions, total 15, as its fourth
// has no room.
RunScore ScoreRun(const Grid& g, Cell c, char me, int run) {
    RunScore s;
    const char opp = Opponent(me);
    for (auto [dr, dc] : kDirections) {
        int own = 1, open = 0, room = 1;
        for (int side : {1, -1}) {
            Cell p{c.row + side * dr, c.col + side * dc};
            while (g.Inside(p) && g.At(p) == me) ++own, ++room, p = {p.row + side * dr, p.col + side * dc};
            // Checked right after the unbroken run, so `open` counts only the free cells that
            // touch its ends; the loop below then measures room through free and own cells up to
            // an opponent's mark.
            if (g.Inside(p) && g.At(p) == kEmpty) ++open;
            while (g.Inside(p) && g.At(p) != opp && room < run) ++room, p = {p.row + side * dr, p.col + side * dc};
        }
        if (room < run) continue;
        // With at most two open ends, one more mark always outweighs them: three in a row with
        // none gives 12, two with both gives 10.
        int score = own * 4 + open;
        s.best = std::max(s.best, score);
        s.total += score;
    }
    const int mid = g.size() / 2;
    s.centre = -(std::abs(c.row - mid) + std::abs(c.col - mid));
    return s;
}

}  // namespace

std::optional<Cell> HardMove(const Match& match) {
    if (match.over()) return std::nullopt;
    auto free = match.FreeCells();
    if (free.empty()) return std::nullopt;
    const char me = match.toMove();
    if (match.shape().size == 3) return SmallBoardSearch(match).Best(me, match.totalMoves());
    if (auto wins = WinningCells(match, me); !wins.empty()) return wins.front();
    // Reached only when there is no win to take. With two or more threats one mark cannot cover
    // them all, so the choice falls to the run scores.
    if (auto threats = WinningCells(match, Opponent(me)); threats.size() == 1) return threats.front();
    Cell best = free.front();
    RunScore bestScore = ScoreRun(match.grid(), best, me, match.shape().run);
    for (Cell c : free) {
        RunScore s = ScoreRun(match.grid(), c, me, match.shape().run);
        if (s > bestScore) bestScore = s, best = c;
    }
    return best;
}

std::optional<Cell> EasyMove(const Match& match, const Draw& draw) {
    if (match.over()) return std::nullopt;
    auto free = match.FreeCells();
    if (free.empty()) return std::nullopt;
    // This draw happens even when the block below replaces the pick, which keeps the order of
    // draws fixed for a given generator.
    Cell pick = free[static_cast<size_t>(Pick(draw, static_cast<int>(free.size())))];
    auto threats = WinningCells(match, Opponent(match.toMove()));
    if (!threats.empty() && Pick(draw, kEasyBlocksOneIn) == 0) pick = threats.front();
    return pick;
}

std::optional<Cell> ChooseMove(const Match& match, Level level, const Draw& draw) {
    if (match.over() || match.FreeCells().empty()) return std::nullopt;
    switch (level) {
        case Level::Easy: return EasyMove(match, draw);
        case Level::Medium: return Pick(draw, kMediumEasyOneIn) == 0 ? EasyMove(match, draw) : HardMove(match);
        case Level::Hard: return HardMove(match);
    }
    // Reached only for a value outside the enumeration, which then plays as Hard.
    return HardMove(match);
}

}  // namespace Tic_Tac_Toe::Scripts::Rules
