#include "games/tic_tac_toe/rules/Computer.h"

#include "games/tic_tac_toe/rules/ThreatSearch.h"

#include <algorithm>
#include <array>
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

}  // namespace

std::optional<Cell> HardMove(const Match& match) {
    if (match.over()) return std::nullopt;
    auto free = match.FreeCells();
    if (free.empty()) return std::nullopt;
    const char me = match.toMove();
    if (match.shape().size == 3) return SmallBoardSearch(match).Best(me, match.totalMoves());
    ThreatBoard board(match.grid(), match.shape().run);
    auto move = ThreatSearchMove(board, me);
    if (!move) return free.front();
    return match.grid().CellAt(*move);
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
