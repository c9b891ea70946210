/*
 * Passes keypad presses to the LevelManager and tints the keys of digits that are complete on the
 * board. The tint is also what remembers completeness here: OnCheckToHideKeyBoard sets it from
 * SudokuManager::CheckEnoughNumber, and OnNumberClick reads it back to refuse a press, so a change
 * to the numbers must be followed by a refresh.
 */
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
    // The key index is the digit minus one, and a missing key does not block the entry.
    if (auto* key = Key(number - 1); key && Rules::SameColor(key->color, color)) return;
    lm->OnRegisterCell(number);
    OnCheckToHideKeyBoard();
}

void KeyBoardManager::OnCheckToHideKeyBoard() {
    auto* sm = SudokuManager::Instance.get();
    if (!sm) return;
    const auto complete = sm->CheckEnoughNumber();
    for (int k = 0; k < 9; ++k)
        if (auto* key = Key(k)) key->color = complete[static_cast<size_t>(k)] ? color : engine::Color::White();
}

nlohmann::json KeyBoardManager::Describe() const {
    nlohmann::json complete = nlohmann::json::array();
    for (int k = 0; k < 9; ++k) {
        auto* key = Key(k);
        complete.push_back(key && Rules::SameColor(key->color, color));
    }
    return {{"complete", complete}};
}

}  // namespace Project::Games::Sudoku::Scripts::Core
