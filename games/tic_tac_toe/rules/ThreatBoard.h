#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/tic_tac_toe/rules/Lines.h"

namespace Tic_Tac_Toe::Scripts::Rules {

// A board seen as all its windows: every `run` cells in a row, column or diagonal. A window
// holding marks of one side only is still open to that side; how many it holds says how close
// that side is to a line there. Cells are indices row by row.
class ThreatBoard {
public:
    static constexpr int kMaxRun = 5;

    ThreatBoard(const Grid& grid, int run);

    int size() const { return n_; }
    int run() const { return run_; }
    int cells() const { return n_ * n_; }
    char At(int cell) const { return marks_[static_cast<size_t>(cell)]; }
    // Places (or, with kEmpty, takes back) a mark; the windows through the cell follow.
    void Set(int cell, char mark);

    // Free cells where `mark` completes a line with one more mark.
    std::vector<int> WinCells(char mark) const;
    // Free cells where a mark of `mark` makes a cell of WinCells: the moves that threaten.
    std::vector<int> ThreatCells(char mark) const;
    // How much a mark of `me` at a free cell is worth: what it builds in windows still open to
    // `me`, plus what it spoils in windows open only to the other side.
    std::int64_t Worth(int cell, char me) const;
    // Free cells within two steps of a mark (the middle on an empty board): where a move matters.
    std::vector<int> NearCells() const;

private:
    struct Window {
        std::array<int, kMaxRun> cells{};
        int x = 0;
        int o = 0;
        int Count(char mark) const { return mark == 'X' ? x : o; }
        int Other(char mark) const { return mark == 'X' ? o : x; }
    };
    // The free cells of windows where `mark` has `count` marks and the other side none.
    std::vector<int> FreeInWindows(char mark, int count) const;

    int n_;
    int run_;
    std::vector<char> marks_;
    std::vector<Window> windows_;
    std::vector<std::vector<int>> through_;  // windows through each cell
};

}  // namespace Tic_Tac_Toe::Scripts::Rules
