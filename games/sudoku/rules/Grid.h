#pragma once
#include <array>
#include <functional>

// Plain values of the Sudoku board, shared by the rules and the components.
namespace Project::Games::Sudoku::Scripts::Rules {

inline constexpr int kSide = 9;
inline constexpr int kCells = kSide * kSide;

// A 9x9 grid of digits indexed [x][y]; 0 is an empty cell.
using Grid = std::array<std::array<int, kSide>, kSide>;

struct CellPos {
    int x = 0, y = 0;
    constexpr bool operator==(const CellPos&) const = default;
};

// A cell hidden by a puzzle build and its solution digit.
struct HiddenCell {
    int x = 0, y = 0, value = 0;
    constexpr bool operator==(const HiddenCell&) const = default;
};

// Uniform integer in [min, maxExclusive): the game passes the shared generator, tests a seeded one.
using RandomInt = std::function<int(int min, int maxExclusive)>;

inline constexpr int BoxOf(int x, int y) { return (x / 3) * 3 + y / 3; }

}  // namespace Project::Games::Sudoku::Scripts::Rules
