#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Event.h"
#include "engine/world/WorldObjects.h"
#include "games/sudoku/rules/BoardValue.h"

namespace Project::Games::Sudoku::Scripts::Entity {

class CellData;

// The visual cell: its digit, note marks, highlight background and the touch that selects it.
class SudokuCell : public engine::Component, public engine::IPointerDownHandler {
    PARLOR_COMPONENT(SudokuCell)
public:
    engine::Ref<engine::BoxCollider2D> _cellCollider;
    engine::Ref<engine::SpriteRenderer> numberImage;
    engine::Ref<engine::SpriteRenderer> _backgroundImage;
    engine::Ref<engine::SpriteRenderer> _validatorImage;
    engine::Ref<engine::SpriteRenderer> _tileImage;  // the chequered plate under the cell
    engine::Color _baseColor = engine::Color::Rgb(0xFFFFFF);
    engine::Color _offsetColor = engine::Color::Rgb(0xE8EEF6);
    engine::Ref<engine::GameObject> pencilMode;       // nine note marks, child index = digit - 1
    engine::Ref<engine::GameObject> numberTransform;  // the digit, turned by the spin
    engine::Ref<CellData> cellInfo;

    void Init(bool offset);
    void OnSetColliderSize(float x, float y);
    void OnSetNumber(int number, std::optional<engine::Color> color, bool flag);
    void OnHide();
    void OnNoteHide();
    void OnSetBackgroundColor(engine::Color color, bool flag);
    void OnSetValidatorColor(engine::Color color, int i, int j);
    void ImplyGratification(int i, int j, bool flag);
    void Rotate(float duration);
    bool NumberShown() const;
    bool NoteShown(int digit) const;
    // The cell as the player sees it, and the one place that paints a value back onto it.
    Rules::CellValue Shown() const;
    void Paint(const Rules::CellValue& value);
    bool spinning() const { return spinning_; }

    void OnEnable() override;
    void OnPointerDown() override;
    nlohmann::json Describe() const override;

private:
    engine::Routine Spin(float duration);
    bool spinning_ = false;
};

}  // namespace Project::Games::Sudoku::Scripts::Entity
