#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "games/sudoku/rules/Grid.h"

// The board as a plain value: what every cell holds and shows, and the selection. The rules
// judge it, the cells paint it, the move history and the difficulty records keep copies of it.
namespace Project::Games::Sudoku::Scripts::Rules {

// How an entry stands, which is also its marker: a given and a correct entry are green, a hint
// yellow, a wrong entry red; an open cell (empty, erased, undone, noted, or a digit brought back
// by redo onto an open cell) is black.
enum class CellKind : uint8_t { Open, Given, Correct, Wrong, Hint };

// Which picture the digit shows: plain (givens, hints, redo), right (a correct entry or a
// rewarded line) or wrong.
enum class Face : uint8_t { Plain, Right, Wrong };

struct CellValue {
    int solution = 0;
    int entry = 0;  // the digit the cell holds, 0 for none
    CellKind kind = CellKind::Open;
    bool editable = true;
    bool digitShown = false;
    Face face = Face::Plain;
    uint16_t notes = 0;  // bit d - 1 for a note mark of digit d

    bool HasNote(int digit) const { return digit >= 1 && digit <= 9 && ((notes >> (digit - 1)) & 1u) != 0; }
    void AddNote(int digit) {
        if (digit >= 1 && digit <= 9) notes = static_cast<uint16_t>(notes | (1u << (digit - 1)));
    }
    bool operator==(const CellValue&) const = default;
};

using BoardCells = std::array<std::array<CellValue, kSide>, kSide>;

struct Board {
    BoardCells cells{};
    std::optional<CellPos> selection;

    CellValue& at(CellPos p) { return cells[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)]; }
    const CellValue& at(CellPos p) const { return cells[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)]; }
    // The digits the cells hold, [x][y], 0 for none.
    Grid Entries() const {
        Grid g{};
        for (size_t x = 0; x < kSide; ++x)
            for (size_t y = 0; y < kSide; ++y) g[x][y] = cells[x][y].entry;
        return g;
    }
    bool operator==(const Board&) const = default;
};

inline bool OnBoard(CellPos p) { return p.x >= 0 && p.x < kSide && p.y >= 0 && p.y < kSide; }

}  // namespace Project::Games::Sudoku::Scripts::Rules
