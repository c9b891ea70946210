#include "games/sudoku/entity/SudokuCell.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "games/sudoku/core/SudokuManager.h"
#include "games/sudoku/entity/CellData.h"

namespace Project::Games::Sudoku::Scripts::Entity {

using Core::SudokuManager;

namespace {
// Digits count from 1 and the list from 0: digit 9 reads index 8. Zero, a negative number or one
// past the list gives an empty name instead of an out-of-range read.
std::string SpriteOf(const std::vector<std::string>& list, int number) {
    if (number < 1 || number > static_cast<int>(list.size())) return "";
    return list[static_cast<size_t>(number - 1)];
}
void Show(const engine::Ref<engine::SpriteRenderer>& r, bool on) {
    if (auto* s = r.get()) s->SetEnabled(on);
}
}  // namespace

engine::Color Palette::Marker(Rules::CellKind kind) {
    switch (kind) {
        case Rules::CellKind::Given:
        case Rules::CellKind::Correct: return kGreen;
        case Rules::CellKind::Hint: return kYellow;
        case Rules::CellKind::Wrong: return kRed;
        case Rules::CellKind::Open: break;
    }
    return kBlack;
}

void SudokuCell::OnEnable() { Show(_validatorImage, false); }

void SudokuCell::Init(bool offset) {
    // Highlighting later recolours and disables the background, while nothing else here recolours
    // the tile, so the chequered pattern survives.
    const engine::Color c = offset ? _offsetColor : _baseColor;
    if (auto* b = _backgroundImage.get()) b->color = c;
    if (auto* t = _tileImage.get()) t->color = c;
}

void SudokuCell::OnSetColliderSize(float x, float y) {
    if (auto* c = _cellCollider.get()) c->size = {x, y};
}

void SudokuCell::Paint(const Rules::CellValue& value) {
    Show(numberImage, value.digitShown);
    auto* sm = SudokuManager::Instance.get();
    // A hidden digit keeps its last picture, as the cell last showed it.
    if (auto* img = numberImage.get(); img && sm && value.digitShown)
        img->sprite = SpriteOf(value.face == Rules::Face::Right   ? sm->rightNumbersSprite
                               : value.face == Rules::Face::Wrong ? sm->wrongNumbersSprite
                                                                  : sm->numbersSprite,
                               value.entry);
    if (auto* v = _validatorImage.get()) v->color = Palette::Marker(value.kind);
    if (auto* notes = pencilMode.get())
        for (int d = 1; d <= notes->childCount() && d <= 9; ++d) notes->GetChild(d - 1)->SetActive(value.HasNote(d));
}

void SudokuCell::OnSetBackgroundColor(engine::Color color, bool flag) {
    if (auto* b = _backgroundImage.get()) {
        b->SetEnabled(flag);
        b->color = color;
    }
}

void SudokuCell::Rotate(float duration) { StartCoroutine(Spin(duration)); }

// Turns the digit once around over duration seconds, one step per frame. With a start of 90
// degrees and half the time gone, the angle is 90 + 180 = 270; at nine tenths it is 414, wrapped
// to 54. A zero or negative duration skips the loop.
engine::Routine SudokuCell::Spin(float duration) {
    engine::GameObject* digit = numberTransform.get();
    if (!digit) co_return;
    spinning_ = true;
    const float start = digit->rect.rotation;
    float t = 0;
    while (t < duration) {
        co_await engine::Wait::Frame();
        t += engine::Time::deltaTime;
        // The last frame usually overshoots, for instance 0.51 of 0.5 seconds, and the clamp stops
        // the turn at exactly 360 degrees.
        const float k = std::clamp(duration > 0 ? t / duration : 1.0f, 0.0f, 1.0f);
        digit->rect.rotation = std::fmod(start + 360.0f * k, 360.0f);
    }
    // Ends upright even when the spin began at another angle.
    digit->rect.rotation = 0;
    spinning_ = false;
}

bool SudokuCell::NumberShown() const {
    auto* img = numberImage.get();
    return img && img->enabled();
}

bool SudokuCell::NoteShown(int digit) const {
    auto* notes = pencilMode.get();
    return notes && digit >= 1 && digit <= notes->childCount() && notes->GetChild(digit - 1)->activeSelf();
}

void SudokuCell::OnPointerDown() {
    if (auto* sm = SudokuManager::Instance.get()) sm->OnCellTouched(this);
}

nlohmann::json SudokuCell::Describe() const {
    nlohmann::json notes = nlohmann::json::array();
    for (int d = 1; d <= 9; ++d)
        if (NoteShown(d)) notes.push_back(d);
    auto* img = numberImage.get();
    auto* bg = _backgroundImage.get();
    nlohmann::json out{{"numberShown", NumberShown()}, {"sprite", img ? img->sprite : ""}, {"notes", notes},
                       {"rotation", numberTransform ? numberTransform->rect.rotation : 0.0f}, {"spinning", spinning_},
                       {"background", bg && bg->enabled()}};
    if (bg) out["backgroundColor"] = {bg->color.r, bg->color.g, bg->color.b, bg->color.a};
    if (auto* info = cellInfo.get()) {
        const engine::Color marker = Palette::Marker(info->value().kind);
        out["Number"] = info->Number();
        out["IsEdit"] = info->IsEdit();
        out["cellColor"] = {marker.r, marker.g, marker.b, marker.a};
    }
    return out;
}

}  // namespace Project::Games::Sudoku::Scripts::Entity
