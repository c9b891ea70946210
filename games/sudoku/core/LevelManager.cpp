#include "games/sudoku/core/LevelManager.h"

#include "engine/audio/Audio.h"
#include "engine/prefs/PlayerPrefs.h"
#include "games/sudoku/core/AudioManager.h"
#include "games/sudoku/core/KeyBoardManager.h"
#include "games/sudoku/core/SudokuManager.h"
#include "games/sudoku/entity/CellData.h"
#include "games/sudoku/entity/SudokuCell.h"
#include "games/sudoku/screens/GamePlay.h"
#include "games/sudoku/screens/ScreenManager.h"
#include "shell/base/AudioManager.h"
#include "shell/entity/PlayerData.h"

namespace Project::Games::Sudoku::Scripts::Core {

using Entity::CellData;
using Entity::SudokuCell;
using Project::Scripts::Entity::PlayerData;

namespace {
Screens::GamePlay* Play() { return dynamic_cast<Screens::GamePlay*>(Screens::VQScreen::Slot("GamePlay")); }
}  // namespace

void LevelManager::Awake() {
    Instance = engine::Ref<LevelManager>(this);
    // Each record needs its mode before GetCurrentModeData can find it by that field and before
    // ResetModeData derives the mistake limit from it.
    for (int i = 0; i < 3; ++i) levelModes[static_cast<size_t>(i)].mode = static_cast<Rules::DifficultyMode>(i);
    currentDataMode = &GetCurrentModeData();
    ResetData();
    // The shell's sound setting is read here and applied as the global listener volume.
    engine::AudioListener::volume = PlayerData::IsSoundEnabled() ? 1.0f : 0.0f;
    if (auto* shell = Project::Scripts::Base::AudioManager::Instance.get())
        if (auto* music = shell->music()) music->SetMute(true);
}

LevelMode& LevelManager::GetCurrentModeData() {
    for (auto& m : levelModes)
        if (m.mode == difficultyMode) return m;
    return levelModes[0];
}

void LevelManager::ResetData() {
    for (auto& m : levelModes) {
        m.ResetModeData();
        // The current record may not be reset yet on an early pass; the last pass stores its final
        // count.
        SetLifeCount(currentDataMode->mistakeCount);
    }
}

void LevelManager::StartGame() {
    if (auto* sm = Screens::ScreenManager::Instance.get()) sm->Show("GamePlay");
    // The first activation runs SudokuManager::OnEnable, which creates the cells and the first
    // puzzle.
    if (auto* board = sudokuManagerObject.get()) board->SetActive(true);
}

int LevelManager::ReturnMistakeCounter() const {
    auto* d = dropdown.get();
    // Without a valid selection the result is -1, for instance with value 3 and three options.
    if (!d || d->value() < 0 || d->value() >= static_cast<int>(d->options.size())) return -1;
    return Rules::MistakeCounterFor(d->options[static_cast<size_t>(d->value())]);
}

void LevelManager::SetLifeCount(int value) {
    kLifeCount.Set(value);
    engine::PlayerPrefs::Save();
    currentDataMode->mistakeCount = value;
}

CellData* LevelManager::ActiveCell() const {
    auto* sm = SudokuManager::Instance.get();
    return sm && sm->board.selection ? sm->CellAt(*sm->board.selection) : nullptr;
}

void LevelManager::OnRegisterCell(int number) {
    auto* gp = Play();
    CellData* info = ActiveCell();
    if (!info) {
        if (gp) gp->ShowInfoText(0, true);
        return;
    }
    if (auto* audio = AudioManager::Instance.get()) audio->Click();
    auto* sm = SudokuManager::Instance.get();
    if (!sm) return;
    if (!info->IsEdit()) {
        if (gp) gp->ShowInfoText(0, false);
        return;
    }
    const Rules::CellPos at = info->Pos();
    LevelMode& rec = *currentDataMode;
    const Rules::EntryOutcome o = Rules::JudgeEntry(rec.OriginalNumber, at, number, entryMode, LifeCount(), rec.maxMistakeCount);
    if (o.gameOver) {
        SetLifeCount(o.lifeCount);
        if (auto* screens = Screens::ScreenManager::Instance.get()) screens->Show("GameOver");
        return;
    }
    if (o.mistake) SetLifeCount(o.lifeCount);
    if (!o.correct && gp) gp->UpdateUI();
    Rules::Enter(info->value(), number, o.correct, entryMode);
    info->Paint();
    // A note is a mark beside the digits: no entry of the record, in no list.
    const bool note = entryMode == Rules::DataEntryMode::Pencil;
    if (!note) SetRecorded(at, number);
    if (o.correct) {
        sm->CheckRowForRotation(at.x, at.y, number);
        sm->CheckColumnForRotation(at.x, at.y, number);
        sm->CheckBlockForRotation(at.x, at.y, number);
        sm->CheckWin(number);
        if (!note) rec.rightColorCoordinates.push_back(at);
    } else if (!note) {
        rec.wrongColorCoordinates.push_back(at);
    }
    history.Register(at);
}

void LevelManager::SetRecorded(Rules::CellPos at, int number) {
    currentDataMode->numbers[static_cast<size_t>(at.x)][static_cast<size_t>(at.y)] = number;
}

void LevelManager::ClearCell(CellData* info) {
    Rules::Clear(info->value());
    info->Paint();
    if (auto* cell = info->sudokuCell.get()) cell->OnSetBackgroundColor(Entity::Palette::kCleared, true);
    SetRecorded(info->Pos(), 0);
    if (auto* kb = KeyBoardManager::Instance.get()) kb->OnCheckToHideKeyBoard();
}

void LevelManager::EraseMove() {
    CellData* info = ActiveCell();
    switch (Rules::DecideErase(info ? &info->value() : nullptr)) {
        case Rules::EraseStep::Refused:
            if (auto* gp = Play()) gp->ShowInfoText(1, false);
            return;
        case Rules::EraseStep::Ignored: return;
        case Rules::EraseStep::Clear: break;
    }
    ClearCell(info);
    history.DropLast();
}

void LevelManager::UndoMove() {
    auto last = history.LastUndo();
    auto* sm = SudokuManager::Instance.get();
    if (!last || !sm) return;
    CellData* info = sm->CellAt(*last);
    if (!info) return;
    sm->board.selection = *last;
    history.MoveLastToRedo(info->value());
    ClearCell(info);
}

void LevelManager::RedoMove() {
    auto step = history.PeekRedo();
    auto* sm = SudokuManager::Instance.get();
    if (!step || !sm) return;
    CellData* info = sm->CellAt(step->cell);
    if (!info) return;
    sm->board.selection = step->cell;
    Rules::Redo(info->value(), step->number(), entryMode);
    info->Paint();
    if (entryMode == Rules::DataEntryMode::Pen) SetRecorded(step->cell, step->number());  // with notes on, redo leaves a note
    sm->CheckWin(step->number());
    history.CommitRedo();
}

nlohmann::json LevelManager::Describe() const {
    auto cells = [](const std::vector<Rules::CellPos>& list) { return PositionsJson(list); };
    nlohmann::json out{{"difficultyMode", static_cast<int>(difficultyMode)},
                       {"entryMode", static_cast<int>(entryMode)},
                       {"mode", static_cast<int>(mode)},
                       {"LifeCount", LifeCount()},
                       {"currentDataMode", currentDataMode->Describe()},
                       {"undoCellsList", cells(history.undoCells)},
                       {"redoCellsList", cells(history.redoCells)},
                       {"redoNumberReference", history.RedoNumbers()},
                       {"ReturnMistakeCounter", ReturnMistakeCounter()}};
    nlohmann::json modes = nlohmann::json::array();
    for (auto& m : levelModes) modes.push_back(m.Describe());
    out["levelModes"] = modes;
    if (auto* c = ActiveCell()) out["activeCell"] = {c->Pos().x, c->Pos().y};
    else out["activeCell"] = nullptr;
    return out;
}

}  // namespace Project::Games::Sudoku::Scripts::Core
