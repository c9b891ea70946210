#include "games/sudoku/entity/SudokuCell.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "games/sudoku/core/LevelManager.h"
#include "games/sudoku/core/SudokuManager.h"
#include "games/sudoku/entity/CellData.h"
#include "games/sudoku/rules/PlayRules.h"

namespace Project::Games::Sudoku::Scripts::Entity {

using Core::LevelManager;
using Core::SudokuManager;

namespace {
std::string SpriteOf(const std::vector<std::string>& list, int number) {
    if (number < 1 || number > static_cast<int>(list.size())) return "";
    return list[static_cast<size_t>(number - 1)];
}
void Show(const engine::Ref<engine::SpriteRenderer>& r, bool on) {
    if (auto* s = r.get()) s->SetEnabled(on);
}
}  // namespace

void SudokuCell::OnEnable() { Show(_validatorImage, false); }

void SudokuCell::Init(bool offset) {
    const engine::Color c = offset ? _offsetColor : _baseColor;
    if (auto* b = _backgroundImage.get()) b->color = c;
    if (auto* t = _tileImage.get()) t->color = c;
}

void SudokuCell::OnSetColliderSize(float x, float y) {
    if (auto* c = _cellCollider.get()) c->size = {x, y};
}

void SudokuCell::OnSetNumber(int number, std::optional<engine::Color> color, bool flag) {
    CellData* info = cellInfo.get();
    if (number == 0) {
        OnHide();
        return;
    }
    auto* lm = LevelManager::Instance.get();
    if (lm && lm->entryMode == Rules::DataEntryMode::Pencil) {
        OnHide();
        if (auto* notes = pencilMode.get(); notes && number - 1 < notes->childCount()) notes->GetChild(number - 1)->SetActive(true);
        return;
    }
    if (color && Rules::SameColor(*color, Rules::kYellow) && info) info->IsEdit = false;  // a hint is locked
    OnNoteHide();
    Show(numberImage, true);
    auto* sm = SudokuManager::Instance.get();
    if (auto* img = numberImage.get(); img && sm) {
        if (!flag)
            img->sprite = SpriteOf(sm->numbersSprite, number);
        else if (color && Rules::SameColor(*color, Rules::kGreen))
            img->sprite = SpriteOf(sm->rightNumbersSprite, number);
        else if (color && Rules::SameColor(*color, Rules::kRed))
            img->sprite = SpriteOf(sm->wrongNumbersSprite, number);
    }
    if (info) {
        info->Number = number;
        if (color) info->cellColor = *color;
    }
    if (auto* v = _validatorImage.get(); v && color) v->color = *color;
}

void SudokuCell::OnHide() {
    if (auto* info = cellInfo.get()) {
        info->IsEdit = true;
        info->cellColor = Rules::kBlack;
    }
    Show(numberImage, false);
    Show(_validatorImage, false);
}

void SudokuCell::OnNoteHide() {
    if (auto* notes = pencilMode.get())
        for (auto& ch : notes->children()) ch->SetActive(false);
}

void SudokuCell::OnSetBackgroundColor(engine::Color color, bool flag) {
    if (auto* b = _backgroundImage.get()) {
        b->SetEnabled(flag);
        b->color = color;
    }
}

void SudokuCell::OnSetValidatorColor(engine::Color color, int i, int j) {
    auto* sm = SudokuManager::Instance.get();
    auto* lm = LevelManager::Instance.get();
    if (auto* img = numberImage.get(); img && sm && lm)
        img->sprite = SpriteOf(sm->wrongNumbersSprite, lm->currentDataMode->numbers[static_cast<size_t>(i)][static_cast<size_t>(j)]);
    if (auto* v = _validatorImage.get()) {
        v->SetEnabled(false);
        v->color = color;
    }
    if (auto* info = cellInfo.get()) {
        info->cellColor = color;
        info->IsEdit = true;
    }
}

void SudokuCell::ImplyGratification(int i, int j, bool flag) {
    auto* sm = SudokuManager::Instance.get();
    auto* lm = LevelManager::Instance.get();
    if (auto* img = numberImage.get(); img && sm && lm)
        img->sprite = SpriteOf(sm->rightNumbersSprite, lm->currentDataMode->numbers[static_cast<size_t>(i)][static_cast<size_t>(j)]);
    if (flag)
        if (auto* info = cellInfo.get()) info->IsEdit = true;
}

void SudokuCell::Rotate(float duration) { StartCoroutine(Spin(duration)); }

engine::Routine SudokuCell::Spin(float duration) {
    engine::GameObject* digit = numberTransform.get();
    if (!digit) co_return;
    spinning_ = true;
    const float start = digit->rect.rotation;
    float t = 0;
    while (t < duration) {
        co_await engine::Wait::Frame();
        t += engine::Time::deltaTime;
        const float k = std::clamp(duration > 0 ? t / duration : 1.0f, 0.0f, 1.0f);
        digit->rect.rotation = std::fmod(start + 360.0f * k, 360.0f);
    }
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

Rules::CellValue SudokuCell::Shown() const {
    Rules::CellValue v;
    if (auto* info = cellInfo.get()) {
        v.entry = info->Number;
        v.editable = info->IsEdit;
        v.kind = Rules::SameColor(info->cellColor, Rules::kGreen)    ? Rules::CellKind::Correct
                 : Rules::SameColor(info->cellColor, Rules::kYellow) ? Rules::CellKind::Hint
                 : Rules::SameColor(info->cellColor, Rules::kRed)    ? Rules::CellKind::Wrong
                                                                     : Rules::CellKind::Open;
    }
    v.digitShown = NumberShown();
    if (auto* img = numberImage.get(); img && v.digitShown)
        v.face = img->sprite.find("/right/") != std::string::npos   ? Rules::Face::Right
                 : img->sprite.find("/wrong/") != std::string::npos ? Rules::Face::Wrong
                                                                    : Rules::Face::Plain;
    for (int d = 1; d <= 9; ++d)
        if (NoteShown(d)) v.AddNote(d);
    return v;
}

void SudokuCell::Paint(const Rules::CellValue& value) {
    const engine::Color marker = value.kind == Rules::CellKind::Given || value.kind == Rules::CellKind::Correct ? Rules::kGreen
                                 : value.kind == Rules::CellKind::Hint                                          ? Rules::kYellow
                                 : value.kind == Rules::CellKind::Wrong                                         ? Rules::kRed
                                                                                                                : Rules::kBlack;
    if (auto* info = cellInfo.get()) {
        info->Number = value.entry;
        info->IsEdit = value.editable;
        info->cellColor = marker;
    }
    Show(numberImage, value.digitShown);
    auto* sm = SudokuManager::Instance.get();
    if (auto* img = numberImage.get(); img && sm && value.digitShown)
        img->sprite = SpriteOf(value.face == Rules::Face::Right   ? sm->rightNumbersSprite
                               : value.face == Rules::Face::Wrong ? sm->wrongNumbersSprite
                                                                  : sm->numbersSprite,
                               value.entry);
    if (auto* v = _validatorImage.get()) v->color = marker;
    if (auto* notes = pencilMode.get())
        for (int d = 1; d <= notes->childCount() && d <= 9; ++d) notes->GetChild(d - 1)->SetActive(value.HasNote(d));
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
        out["Number"] = info->Number;
        out["IsEdit"] = info->IsEdit;
        out["cellColor"] = {info->cellColor.r, info->cellColor.g, info->cellColor.b, info->cellColor.a};
    }
    return out;
}

}  // namespace Project::Games::Sudoku::Scripts::Entity
