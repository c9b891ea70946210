#pragma once
#include <array>
#include <cstdint>

#include "games/sudoku/rules/Grid.h"

// What one cell of the board holds and shows, as a plain value.
namespace Project::Games::Sudoku::Scripts::Rules {

// How an entry stands: its marker on the board. A given and a correct entry share the green
// marker, a hint is yellow, a wrong entry red; an open cell (empty, erased, undone or brought
// back by redo) is black.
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

    bool HasNote(int digit) const { return digit >= 1 && digit <= 9 && (notes >> (digit - 1)) & 1u; }
    void AddNote(int digit) {
        if (digit >= 1 && digit <= 9) notes = static_cast<uint16_t>(notes | (1u << (digit - 1)));
    }
    bool operator==(const CellValue&) const = default;
};

using BoardCells = std::array<std::array<CellValue, kSide>, kSide>;

}  // namespace Project::Games::Sudoku::Scripts::Rules
