#include "games/sudoku/core/KeyBoardManager.h"

#include "engine/core/GameObject.h"
#include "games/sudoku/core/LevelManager.h"
#include "games/sudoku/core/SudokuManager.h"

namespace Project::Games::Sudoku::Scripts::Core {

engine::Image* KeyBoardManager::Key(int index) const {
    if (index < 0 || index >= gameObject().childCount()) return nullptr;
    return gameObject().GetChild(index)->GetComponent<engine::Image>();
}

void KeyBoardManager::OnNumberClick(int number) {
    auto* lm = LevelManager::Instance.get();
    if (!lm || lm->BoardLocked()) return;
    if (number >= 1 && number <= 9 && complete_[static_cast<size_t>(number - 1)]) return;
    lm->OnRegisterCell(number);
    OnCheckToHideKeyBoard();
}

void KeyBoardManager::OnCheckToHideKeyBoard() {
    auto* sm = SudokuManager::Instance.get();
    if (!sm) return;
    complete_ = sm->CheckEnoughNumber();
    for (int k = 0; k < 9; ++k)
        if (auto* key = Key(k)) key->color = complete_[static_cast<size_t>(k)] ? color : engine::Color::White();
}

nlohmann::json KeyBoardManager::Describe() const {
    nlohmann::json complete = nlohmann::json::array();
    for (int k = 0; k < 9; ++k) complete.push_back(Key(k) != nullptr && complete_[static_cast<size_t>(k)]);
    return {{"complete", complete}};
}

}  // namespace Project::Games::Sudoku::Scripts::Core
