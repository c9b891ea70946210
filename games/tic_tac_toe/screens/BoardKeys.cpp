#include "games/tic_tac_toe/screens/BoardKeys.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "games/tic_tac_toe/core/LevelManager.h"
#include "games/tic_tac_toe/entity/Box.h"
#include "games/tic_tac_toe/screens/Gameplay.h"
#include "shell/screens/BackKey.h"

namespace Tic_Tac_Toe::Scripts::Screens {

using Core::LevelManager;

namespace {
int Side(const LevelManager& lm) { return static_cast<int>(lm.boxesArray.size()); }

Entity::Box* BoxAt(const LevelManager& lm, int r, int c) {
    if (r < 0 || c < 0 || r >= Side(lm) || c >= static_cast<int>(lm.boxesArray[static_cast<size_t>(r)].size())) return nullptr;
    return lm.boxesArray[static_cast<size_t>(r)][static_cast<size_t>(c)].get();
}

// A tap on the cell would reach it now: the board takes taps and the cell is free.
bool Placeable(const LevelManager& lm, Entity::Box& box) {
    if (lm.isGameOver || lm.computerPending()) return false;
    if (auto* g = lm.currentGrid.get())
        if (auto* group = g->GetComponent<engine::CanvasGroup>(); group && !group->interactable) return false;
    auto* b = box._boxButton.get();
    return b && b->interactable && box.value.empty();
}

void Bar(engine::GameObject* ring, const char* name, engine::Vector2 min, engine::Vector2 max) {
    auto* bar = engine::GameObject::Create(name, ring);
    bar->rect.anchorMin = min;
    bar->rect.anchorMax = max;
    bar->rect.sizeDelta = {0, 0};
    auto* img = bar->AddComponent<engine::Image>();
    img->color = engine::Color::Rgb(0xFFD54F);
    img->raycastTarget = false;
}
}  // namespace

void BoardKeys::OnEnable() {
    row = col = -1;  // placed in the centre on the first frame of a game
}

void BoardKeys::OnDisable() {
    if (auto* c = cursor_.get()) c->SetActive(false);
}

void BoardKeys::ShowCursor() {
    auto* lm = LevelManager::Instance.get();
    Entity::Box* box = lm ? BoxAt(*lm, row, col) : nullptr;
    if (!box) return;
    if (!cursor_) {
        auto* ring = engine::GameObject::Create("BoardCursor", &box->gameObject());
        constexpr float k = 0.06f;  // the ring's width, a share of the cell
        Bar(ring, "top", {0, 1 - k}, {1, 1});
        Bar(ring, "bottom", {0, 0}, {1, k});
        Bar(ring, "left", {0, 0}, {k, 1});
        Bar(ring, "right", {1 - k, 0}, {1, 1});
        cursor_ = engine::Ref<engine::GameObject>(ring);
    }
    auto* ring = cursor_.get();
    ring->SetParent(&box->gameObject());
    ring->rect.Stretch();
    ring->SetAsLastSibling();
    ring->SetActive(true);
}

bool BoardKeys::WantsUpdate() const {
    auto* lm = LevelManager::Instance.get();
    if (!lm || Side(*lm) == 0) return false;
    if (Side(*lm) != size_ || row < 0) return true;
    Entity::Box* box = BoxAt(*lm, row, col);
    if (!box) return false;
    auto* ring = cursor_.get();
    return !ring || ring->parent() != &box->gameObject() || !ring->activeSelf() ||
           ring->GetSiblingIndex() != box->gameObject().childCount() - 1;
}

void BoardKeys::Update() {
    auto* lm = LevelManager::Instance.get();
    if (!lm || Side(*lm) == 0) return;
    const int side = Side(*lm);
    if (side != size_ || row < 0) {
        row = col = side / 2;
        size_ = side;
    }
    auto* gp = GetComponent<Gameplay>();
    const bool free = Project::Scripts::Screens::BackKey::NothingOpen() && !(gp && (gp->PauseShown() || (gp->boardInfo && gp->boardInfo->activeInHierarchy())));
    if (free)
        for (const auto& k : engine::Input::FrameKeys()) {
            if (k.ctrl) continue;
            if (k.name == "Up") row = std::max(0, row - 1);  // row 0 is the top row
            else if (k.name == "Down") row = std::min(side - 1, row + 1);
            else if (k.name == "Left") col = std::max(0, col - 1);
            else if (k.name == "Right") col = std::min(side - 1, col + 1);
            else if (k.name == "Enter" || k.name == "Space") {
                if (auto* box = BoxAt(*lm, row, col); box && Placeable(*lm, *box)) box->OnClick();
            }
        }
    ShowCursor();
}

nlohmann::json BoardKeys::Describe() const {
    auto* c = cursor_.get();
    std::string parent;
    if (c && c->parent()) parent = c->parent()->name;
    return {{"row", row}, {"col", col}, {"shown", c && c->activeInHierarchy()}, {"cell", parent}};
}

}  // namespace Tic_Tac_Toe::Scripts::Screens
