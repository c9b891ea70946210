/*
 * Collects a board's cells from its children in Awake and hands them to the level manager in
 * Start, so the list is complete before InitText receives it.
 */
#include "games/tic_tac_toe/entity/GridManager.h"

#include "engine/core/GameObject.h"
#include "games/tic_tac_toe/core/LevelManager.h"
#include "games/tic_tac_toe/entity/Box.h"

namespace Tic_Tac_Toe::Scripts::Entity {

void GridManager::Awake() {
    Instance = engine::Ref<GridManager>(this);
    boxes.clear();
    for (auto& child : gameObject().children())
        if (auto* box = child->GetComponent<Box>()) boxes.emplace_back(box);
}

void GridManager::Start() {
    if (auto* lm = Core::LevelManager::Instance.get()) lm->InitText(boxes);
}

}  // namespace Tic_Tac_Toe::Scripts::Entity
