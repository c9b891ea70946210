#include "games/sudoku/entity/CellData.h"

#include <string>

#include "games/sudoku/entity/SudokuCell.h"

namespace Project::Games::Sudoku::Scripts::Entity {

CellData::CellData(engine::Vector2 worldPosition, float width, engine::Vector2 cellIndex, bool offset, const engine::Prefab& cellTemplate,
                   engine::GameObject* parent, Rules::CellValue& value)
    : CellIdx(cellIndex), value_(&value) {
    engine::GameObject* go = engine::Instantiate(cellTemplate, parent);
    go->name = "Cell_" + std::to_string(static_cast<int>(cellIndex.x)) + "_" + std::to_string(static_cast<int>(cellIndex.y));
    go->rect.localPosition = {worldPosition.x, worldPosition.y, 0};
    go->rect.rotation = 0;
    if (auto* cell = go->GetComponent<SudokuCell>()) {
        sudokuCell = engine::Ref<SudokuCell>(cell);
        cell->cellInfo = engine::Ref<CellData>(this);
        cell->OnSetColliderSize(width, width);
        cell->Init(offset);
    }
}

void CellData::Paint() {
    if (auto* c = sudokuCell.get()) c->Paint(*value_);
}

void CellData::OnHighlight(engine::Color color) {
    if (auto* c = sudokuCell.get()) c->OnSetBackgroundColor(color, true);
}

void CellData::OnUnHighlight() {
    if (auto* c = sudokuCell.get()) c->OnSetBackgroundColor(engine::Color::White(), false);
}

}  // namespace Project::Games::Sudoku::Scripts::Entity
