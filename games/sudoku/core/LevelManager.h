#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Pref.h"
#include "engine/ui/Dropdown.h"
#include "games/sudoku/core/LevelMode.h"
#include "games/sudoku/rules/PlayRules.h"

namespace Project::Games::Sudoku::Scripts::Entity {
class CellData;
}

namespace Project::Games::Sudoku::Scripts::Core {

// The stored mistakes counter of the current game.
inline const engine::Pref<int32_t> kLifeCount{"lifeCount", 0};

// The current difficulty and its record, the entry mode, the mistakes counter, the selected
// cell and the undo history; entry, erase, undo and redo of the play grid.
class LevelManager : public engine::Component {
    PARLOR_COMPONENT(LevelManager)
public:
    engine::Ref<engine::GameObject> sudokuManagerObject;
    Rules::MoveHistory history;  // undoCellsList, redoCellsList and redoNumberReference; lives with the scene
    engine::Ref<engine::Dropdown> dropdown;
    std::array<LevelMode, 3> levelModes;
    LevelMode* currentDataMode = &levelModes[0];
    engine::Color highlightedColor = engine::Color::Rgb(0xF9D77E);
    Rules::DataEntryMode entryMode = Rules::DataEntryMode::Pen;
    Rules::Modes mode = Rules::Modes::Normal;
    Rules::DifficultyMode difficultyMode = Rules::DifficultyMode::Easy;

    static inline engine::Ref<LevelManager> Instance;

    LevelMode& GetCurrentModeData();
    void ResetData();
    void StartGame();
    int ReturnMistakeCounter() const;
    int LifeCount() const { return kLifeCount.Get(); }
    void SetLifeCount(int value);
    bool BoardLocked() const { return Rules::BoardLocked(LifeCount(), currentDataMode->maxMistakeCount); }

    // The selected cell (the board value's selection), or none.
    Entity::CellData* ActiveCell() const;
    void OnRegisterCell(int number);
    void EraseMove();
    void UndoMove();
    void RedoMove();

    void Awake() override;

private:
    // The record's digit of a cell follows what the cell shows after an entry, erase, undo and redo.
    void SetRecorded(Rules::CellPos at, int number);
    // Erase and undo: the cell empty with the cleared background, the keypad refreshed.
    void ClearCell(Entity::CellData* info);

public:
    nlohmann::json Describe() const override;
};

}  // namespace Project::Games::Sudoku::Scripts::Core
