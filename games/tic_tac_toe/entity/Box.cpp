#include "games/tic_tac_toe/entity/Box.h"

#include "engine/core/GameObject.h"
#include "games/tic_tac_toe/core/AudioManager.h"
#include "games/tic_tac_toe/core/LevelManager.h"

namespace Tic_Tac_Toe::Scripts::Entity {

using Core::LevelManager;

namespace {
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}
}  // namespace

void Box::OnClick() {
    auto* lm = LevelManager::Instance.get();
    // A marked cell's button is off; a late call for one (or after the end) changes nothing.
    if (!lm || !value.empty() || lm->match().over()) return;
    Core::Sfx("click");
    const std::string mark = lm->PlayerInput();
    const bool isX = mark == "X";
    if (auto* t = text.get()) {
        t->color = isX ? xColor : oColor;
        // The mark's picture shows it; the letter stays for whoever reads the cell, unseen.
        if (isX ? x : o) t->color.a = 0;
        t->text = mark;
    }
    Show(x, isX);
    Show(o, !isX);
    value = mark;
    if (auto* b = _boxButton.get()) b->interactable = false;
    lm->CheckWin(coordinates.x, coordinates.y, value);
}

void Box::ClearBox() {
    if (auto* t = text.get()) t->text = "";
    Show(x, false);
    Show(o, false);
    if (auto* b = _boxButton.get()) b->interactable = true;
    // An empty value is what lets OnClick accept the cell again; the label's colour can stay,
    // since OnClick sets it with each mark.
    value.clear();
}

nlohmann::json Box::Describe() const {
    return {{"value", value}, {"coordinates", {coordinates.x, coordinates.y}}, {"interactable", _boxButton && _boxButton->interactable}};
}

}  // namespace Tic_Tac_Toe::Scripts::Entity
