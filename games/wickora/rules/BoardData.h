#pragma once
#include <string>
#include <vector>

namespace Wickora::Scripts::Rules {

// One entry of a board's track as the cell component holds it.
struct CellData {
    float x = 0, y = 0;      // centre in the scrolling content, interface units from its bottom middle
    bool isOut = false;      // landing here dismisses the batter
    bool extraRuns = false;  // landing here sends the token on to cell `runs`
    int runs = 0;
    int animIndex = 0;  // the event key; a value outside the event table means no event
};

// A board template: entry 0 of gridList is the start, entries 1..lastCell the cells.
struct Board {
    std::string name;
    int gameType = 0;
    int lastCell = 0;
    float cellSize = 96;
    float contentHeight = 0;  // height of the scrolling content that holds the cells
    std::vector<CellData> gridList;

    // The cell of a run count, or nullptr outside 0..lastCell.
    const CellData* At(int index) const {
        if (index < 0 || index >= static_cast<int>(gridList.size())) return nullptr;
        return &gridList[static_cast<size_t>(index)];
    }
};

}  // namespace Wickora::Scripts::Rules
