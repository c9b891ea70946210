#pragma once
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "games/sudoku/rules/Grid.h"

namespace Project::Games::Sudoku::Scripts::Entity {

class SudokuCell;

// One cell's record: the digit, whether the player may change it, and its state marker.
// Created once per scene visit; the three difficulty records share the same 81.
class CellData : public engine::Object {
public:
    // Instantiates the cell template at (world x, world y, 0) under `parent`, named Cell_<x>_<y>.
    CellData(engine::Vector2 worldPosition, float width, engine::Vector2 cellIndex, bool offset, const engine::Prefab& cellTemplate,
             engine::GameObject* parent);

    int Number = 0;
    bool IsEdit = false;
    engine::Vector2 CellIdx;
    engine::Ref<SudokuCell> sudokuCell;
    engine::Color cellColor{0, 0, 0, 1};

    Rules::CellPos Pos() const { return {static_cast<int>(CellIdx.x), static_cast<int>(CellIdx.y)}; }
    void SetCellText(std::optional<engine::Color> color);
    void OnHide();
    void OnHighlight(engine::Color color);
    void OnUnHighlight();
};

}  // namespace Project::Games::Sudoku::Scripts::Entity
