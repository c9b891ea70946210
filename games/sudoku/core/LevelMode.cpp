#include "games/sudoku/core/LevelMode.h"

namespace Project::Games::Sudoku::Scripts::Core {

void LevelMode::ResetModeData() {
    hintPositions.clear();
    shown.reset();
    hintCells.clear();
    time = 0;
    hintCount = Rules::kFreeHints;
    wrongColorCoordinates.clear();
    gratificationCoordinates.clear();
    rightColorCoordinates.clear();
    const int m = static_cast<int>(mode);
    if (m >= 0 && m <= 2) {
        maxMistakeCount = Rules::MaxMistakeCount(m);
        mistakeCount = 0;
    }
}

nlohmann::json GridJson(const Rules::Grid& g) {
    nlohmann::json out = nlohmann::json::array();
    // Grids are indexed [x][y], so each inner array is a column: out[2][5] is the cell at x = 2, y
    // = 5.
    for (auto& col : g) out.push_back(col);
    return out;
}

nlohmann::json PositionsJson(const std::vector<Rules::CellPos>& list) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& p : list) out.push_back({p.x, p.y});
    return out;
}

nlohmann::json LevelMode::Describe() const {
    nlohmann::json hints = nlohmann::json::array();
    // Each entry is [x, y, value]; the plain hintCells key below holds just the count.
    for (auto& h : hintCells) hints.push_back({h.x, h.y, h.value});
    return {{"mode", static_cast<int>(mode)},
            {"hintCount", hintCount},
            {"mistakeCount", mistakeCount},
            {"maxMistakeCount", maxMistakeCount},
            {"time", time},
            {"numbers", GridJson(numbers)},
            {"hintCells", hintCells.size()},
            {"hintCellList", hints},
            {"wrongColorCoordinates", PositionsJson(wrongColorCoordinates)},
            {"rightColorCoordinates", PositionsJson(rightColorCoordinates)},
            {"gratificationCoordinates", PositionsJson(gratificationCoordinates)},
            {"hintPositions", PositionsJson(hintPositions)}};
}

}  // namespace Project::Games::Sudoku::Scripts::Core
