#include "games/sudoku/screens/PlayKeys.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "games/sudoku/core/KeyBoardManager.h"
#include "games/sudoku/core/LevelManager.h"
#include "games/sudoku/core/SudokuManager.h"
#include "games/sudoku/entity/CellData.h"
#include "games/sudoku/entity/SudokuCell.h"
#include "games/sudoku/screens/GamePlay.h"
#include "shell/screens/BackKey.h"

namespace Project::Games::Sudoku::Scripts::Screens {

namespace {
// Selects the cell one step from the selected one (the centre when none is), staying on the board.
void MoveSelection(int dx, int dy) {
    auto* sm = Core::SudokuManager::Instance.get();
    auto* lm = Core::LevelManager::Instance.get();
    if (!sm || !lm || !sm->cellsBuilt()) return;
    Rules::CellPos at{4, 4};
    if (auto* info = lm->ActiveCell()) at = Rules::CellPos{std::clamp(info->Pos().x + dx, 0, 8), std::clamp(info->Pos().y + dy, 0, 8)};
    if (auto* data = sm->CellAt(at))
        if (auto* cell = data->sudokuCell.get()) sm->OnCellTouched(cell);
}
}  // namespace

void PlayKeys::Update() {
    if (!Project::Scripts::Screens::BackKey::NothingOpen()) return;
    auto* play = GetComponent<GamePlay>();
    for (const auto& k : engine::Input::FrameKeys()) {
        if (k.name == "Up") MoveSelection(0, 1);  // the board's y grows upwards on screen
        else if (k.name == "Down") MoveSelection(0, -1);
        else if (k.name == "Left") MoveSelection(-1, 0);
        else if (k.name == "Right") MoveSelection(1, 0);
        else if (k.name.size() == 1 && k.name[0] >= '1' && k.name[0] <= '9' && !k.ctrl) {
            if (auto* kb = Core::KeyBoardManager::Instance.get()) kb->OnNumberClick(k.name[0] - '0');
        } else if (!play) {
            continue;
        } else if (k.name == "Backspace" || k.name == "Delete") play->EraseMove();
        else if (k.name == "N" && !k.ctrl) play->OnNoteClicked();
        else if (k.name == "Z" && k.ctrl) play->UndoMove();
        else if (k.name == "Y" && k.ctrl) play->RedoMove();
    }
}

}  // namespace Project::Games::Sudoku::Scripts::Screens
