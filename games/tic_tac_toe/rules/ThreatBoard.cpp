#include "games/tic_tac_toe/rules/ThreatBoard.h"

#include <algorithm>

namespace Tic_Tac_Toe::Scripts::Rules {

namespace {
// Worth of one window by the marks it already holds, for the side that would add to it and
// (a little less) for the side that would spoil it: each mark closer to a line is worth far more.
constexpr std::array<std::int64_t, ThreatBoard::kMaxRun> kBuild{1, 12, 150, 2000, 30000};
constexpr std::array<std::int64_t, ThreatBoard::kMaxRun> kSpoil{1, 10, 120, 1500, 25000};
}  // namespace

ThreatBoard::ThreatBoard(const Grid& grid, int run)
    : n_(grid.size()), run_(std::clamp(run, 1, kMaxRun)), marks_(static_cast<size_t>(n_ * n_), kEmpty),
      through_(static_cast<size_t>(n_ * n_)) {
    static constexpr int kDirs[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    for (int r = 0; r < n_; ++r)
        for (int c = 0; c < n_; ++c)
            for (auto& d : kDirs) {
                const int endR = r + d[0] * (run_ - 1), endC = c + d[1] * (run_ - 1);
                if (endR < 0 || endR >= n_ || endC < 0 || endC >= n_) continue;
                Window w;
                for (int k = 0; k < run_; ++k) w.cells[static_cast<size_t>(k)] = (r + d[0] * k) * n_ + (c + d[1] * k);
                const int index = static_cast<int>(windows_.size());
                windows_.push_back(w);
                for (int k = 0; k < run_; ++k) through_[static_cast<size_t>(w.cells[static_cast<size_t>(k)])].push_back(index);
            }
    for (int i = 0; i < n_ * n_; ++i)
        if (char m = grid.At(grid.CellAt(i)); m != kEmpty) Set(i, m);
}

void ThreatBoard::Set(int cell, char mark) {
    char& here = marks_[static_cast<size_t>(cell)];
    if (here == mark) return;
    const int dx = (mark == 'X') - (here == 'X');
    const int dO = (mark == 'O') - (here == 'O');
    here = mark;
    for (int w : through_[static_cast<size_t>(cell)]) {
        windows_[static_cast<size_t>(w)].x += dx;
        windows_[static_cast<size_t>(w)].o += dO;
    }
}

std::vector<int> ThreatBoard::FreeInWindows(char mark, int count) const {
    std::vector<int> out;
    std::vector<char> seen(marks_.size(), 0);
    for (const Window& w : windows_) {
        if (w.Count(mark) != count || w.Other(mark) != 0) continue;
        for (int k = 0; k < run_; ++k) {
            const int c = w.cells[static_cast<size_t>(k)];
            if (marks_[static_cast<size_t>(c)] == kEmpty && !seen[static_cast<size_t>(c)]) {
                seen[static_cast<size_t>(c)] = 1;
                out.push_back(c);
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> ThreatBoard::WinCells(char mark) const { return FreeInWindows(mark, run_ - 1); }

std::vector<int> ThreatBoard::ThreatCells(char mark) const {
    if (run_ < 2) return {};
    return FreeInWindows(mark, run_ - 2);
}

std::int64_t ThreatBoard::Worth(int cell, char me) const {
    std::int64_t worth = 0;
    for (int wi : through_[static_cast<size_t>(cell)]) {
        const Window& w = windows_[static_cast<size_t>(wi)];
        const int mine = w.Count(me), theirs = w.Other(me);
        if (theirs == 0) worth += kBuild[static_cast<size_t>(std::min(mine, kMaxRun - 1))];
        if (mine == 0) worth += kSpoil[static_cast<size_t>(std::min(theirs, kMaxRun - 1))];
    }
    return worth;
}

std::vector<int> ThreatBoard::NearCells() const {
    std::vector<int> out;
    bool any = false;
    for (int i = 0; i < cells(); ++i) {
        if (marks_[static_cast<size_t>(i)] != kEmpty) {
            any = true;
            continue;
        }
        const int r = i / n_, c = i % n_;
        bool near = false;
        for (int dr = -2; dr <= 2 && !near; ++dr)
            for (int dc = -2; dc <= 2 && !near; ++dc) {
                const int rr = r + dr, cc = c + dc;
                if (rr >= 0 && rr < n_ && cc >= 0 && cc < n_ && marks_[static_cast<size_t>(rr * n_ + cc)] != kEmpty) near = true;
            }
        if (near) out.push_back(i);
    }
    if (!any) out.push_back((n_ / 2) * n_ + n_ / 2);
    return out;
}

}  // namespace Tic_Tac_Toe::Scripts::Rules
