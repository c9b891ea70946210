#include "games/sudoku/core/DropDownHandler.h"

#include "engine/core/GameObject.h"
#include "games/sudoku/core/LevelManager.h"
#include "games/sudoku/core/SudokuManager.h"
#include "games/sudoku/screens/GamePlay.h"
#include "games/sudoku/screens/ScreenManager.h"

namespace Project::Games::Sudoku::Scripts::Core {

namespace {
Screens::GamePlay* Play() { return dynamic_cast<Screens::GamePlay*>(Screens::VQScreen::Slot("GamePlay")); }
}  // namespace

void DropDownHandler::Start() {
    auto* d = GetComponent<engine::Dropdown>();
    if (!d) return;
    // The listener holds Refs instead of raw pointers, so a handler that is gone by the time of
    // the call is skipped.
    engine::Ref<DropDownHandler> self(this);
    engine::Ref<engine::Dropdown> box(d);
    d->onValueChanged.AddListener(
        [self, box](int) {
            if (auto* h = self.get()) h->DropDownSelected(box.get());
        },
        "DropDownHandler.DropDownSelected");
}

void DropDownHandler::DropDownSelected(engine::Dropdown* dropdown) {
    if (!dropdown || dropdown->value() < 0 || dropdown->value() >= static_cast<int>(dropdown->options.size())) return;
    const auto mode = Rules::ModeForOption(dropdown->options[static_cast<size_t>(dropdown->value())]);
    auto* sm = SudokuManager::Instance.get();
    if (!mode || !sm) return;
    ChangeMode(*mode);
    int& visits = *mode == Rules::DifficultyMode::Easy ? _easyCount : *mode == Rules::DifficultyMode::Medium ? _mediumCount : _hardCount;
    // The old count is passed and then raised: Medium's first visit passes 0 and builds, the next
    // passes 1 and restores. Easy starts at 1, so it restores even the first time.
    sm->RebuildSudoku(Rules::BaseFor(*mode), visits++);
    // Medium's clock starts at 0 also when its kept game comes back.
    if (*mode == Rules::DifficultyMode::Medium)
        if (auto* screens = Screens::ScreenManager::Instance.get()) screens->SetClock(0);
    if (auto* gp = Play()) gp->UpdateUI();
}

void DropDownHandler::ChangeMode(Rules::DifficultyMode mode) {
    auto* lm = LevelManager::Instance.get();
    if (!lm) return;
    if (lm->entryMode == Rules::DataEntryMode::Pencil)
        if (auto* gp = Play()) gp->OnNoteClicked();
    if (auto* sm = SudokuManager::Instance.get()) {
        sm->UnHighlightCells();
        lm->currentDataMode->shown = sm->board.cells;
    }
    if (auto* screens = Screens::ScreenManager::Instance.get()) lm->currentDataMode->time = screens->Clock();
    lm->currentDataMode->mistakeCount = lm->LifeCount();
    lm->difficultyMode = mode;
    lm->currentDataMode = &lm->GetCurrentModeData();
}

nlohmann::json DropDownHandler::Describe() const {
    return {{"_easyCount", _easyCount}, {"_mediumCount", _mediumCount}, {"_hardCount", _hardCount}};
}

}  // namespace Project::Games::Sudoku::Scripts::Core
