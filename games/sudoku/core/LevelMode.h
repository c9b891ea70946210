#pragma once
#include <array>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "games/sudoku/rules/BoardValue.h"
#include "games/sudoku/rules/Grid.h"
#include "games/sudoku/rules/PlayRules.h"

namespace Project::Games::Sudoku::Scripts::Entity {
class CellData;
}

namespace Project::Games::Sudoku::Scripts::Core {

// One difficulty's game, kept side by side with the other two while the scene lives.
struct LevelMode {
    Rules::DifficultyMode mode = Rules::DifficultyMode::Easy;
    std::array<std::array<engine::Ref<Entity::CellData>, Rules::kSide>, Rules::kSide> cellList;  // shared by all three records
    std::vector<Rules::HiddenCell> hintCells;  // hidden and not yet revealed by a hint
    float time = 0;
    int hintCount = 0;
    int mistakeCount = 0;
    Rules::Grid numbers{};  // shown or last entered digits, wrong entries and notes included
    std::vector<Rules::CellPos> wrongColorCoordinates;
    std::vector<Rules::CellPos> rightColorCoordinates;
    std::vector<Rules::CellPos> gratificationCoordinates;
    int maxMistakeCount = 0;
    Rules::Grid OriginalNumber{};  // the solution
    std::vector<Rules::CellPos> hintPositions;
    // The board as the player last saw it when leaving this difficulty; a switch back paints it
    // again. A reset drops it, and the restore falls back on `numbers` and the lists.
    std::optional<Rules::BoardCells> shown;

    // A fresh game's lists, clock, hints and mistakes; the grids and cells stay as they are.
    void ResetModeData();
    nlohmann::json Describe() const;
};

nlohmann::json GridJson(const Rules::Grid& g);
nlohmann::json PositionsJson(const std::vector<Rules::CellPos>& list);

}  // namespace Project::Games::Sudoku::Scripts::Core
