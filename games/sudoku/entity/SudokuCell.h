#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Event.h"
#include "engine/world/WorldObjects.h"
#include "games/sudoku/rules/BoardValue.h"

namespace Project::Games::Sudoku::Scripts::Entity {

class CellData;

// Every colour the play grid paints, in one place.
namespace Palette {
// The state markers: green for givens and correct entries, yellow for hints, red for wrong
// entries, black for open cells.
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kBlack{0, 0, 0, 1};
engine::Color Marker(Rules::CellKind kind);
// Cells related to the selection (its row, column and box): 69, 133, 129.
inline const engine::Color kRelated = engine::Color::Rgb(0x458581);
// An erased or undone cell's background: 104, 199, 194.
inline const engine::Color kCleared = engine::Color::Rgb(0x68C7C2);
}  // namespace Palette

// The visual cell: paints its value (digit picture, note marks, marker), its highlight
// background, the spin, and reports the touch that selects it.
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
    // The one place a cell's value is drawn: the digit's picture (plain, right or wrong), whether
    // it shows, the note marks and the marker.
    void Paint(const Rules::CellValue& value);
    void OnSetBackgroundColor(engine::Color color, bool flag);
    void Rotate(float duration);
    bool NumberShown() const;
    bool NoteShown(int digit) const;
    bool spinning() const { return spinning_; }

    void OnEnable() override;
    void OnPointerDown() override;
    nlohmann::json Describe() const override;

private:
    engine::Routine Spin(float duration);
    bool spinning_ = false;
};

}  // namespace Project::Games::Sudoku::Scripts::Entity
