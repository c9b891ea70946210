#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/sudoku/rules/BoardValue.h"
#include "games/sudoku/rules/Grid.h"

namespace Project::Games::Sudoku::Scripts::Entity {

class SudokuCell;

// One cell of the board: its place, its value in the board and the visual cell that paints it.
// Created once per scene visit; the three difficulty records share the same 81.
class CellData : public engine::Object {
public:
    // Instantiates the cell template at (world x, world y, 0) under `parent`, named Cell_<x>_<y>;
    // `value` is this cell's place in the board value, which outlives the cell.
    CellData(engine::Vector2 worldPosition, float width, engine::Vector2 cellIndex, bool offset, const engine::Prefab& cellTemplate,
             engine::GameObject* parent, Rules::CellValue& value);

    engine::Vector2 CellIdx;
    engine::Ref<SudokuCell> sudokuCell;

    Rules::CellPos Pos() const { return {static_cast<int>(CellIdx.x), static_cast<int>(CellIdx.y)}; }
    Rules::CellValue& value() { return *value_; }
    const Rules::CellValue& value() const { return *value_; }
    int Number() const { return value_->entry; }
    bool IsEdit() const { return value_->editable; }
    // Shows the value as it now stands.
    void Paint();
    void OnHighlight(engine::Color color);
    void OnUnHighlight();

private:
    Rules::CellValue* value_;
};

}  // namespace Project::Games::Sudoku::Scripts::Entity
