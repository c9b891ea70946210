/*
 * Turns a board's data into interface objects and keeps the resulting cells in track order.
 * BuildBoard creates the root with its GridManager, then the scrolling content, then one Grid per
 * data entry, copying the landing rules into it. Position in gridList equals the cell's index, and
 * both At and lastCell depend on that.
 */
#include "games/wickora/entity/GridManager.h"

#include "engine/ui/Build.h"
#include "games/wickora/entity/Grid.h"
#include "games/wickora/rules/EventTable.h"

namespace Wickora::Scripts::Entity {

using engine::Color;
using engine::GameObject;

namespace {
constexpr unsigned kPlain[] = {0xF3E9C6, 0xE3D7A8};
constexpr unsigned kOutColor = 0xC62828;
constexpr unsigned kRunsColor = 0x2E7D32;
constexpr unsigned kHundredColor = 0xF9A825;

// Out wins over extra runs, and both win over an event that does neither. Plain cells alternate by
// parity: cell 7 takes kPlain[1] and cell 8 takes kPlain[0].
unsigned CellColor(const Rules::CellData& c, int index) {
    if (c.isOut) return kOutColor;
    if (c.extraRuns) return kRunsColor;
    if (Rules::FindEvent(c.animIndex)) return kHundredColor;
    return kPlain[index % 2];
}
}  // namespace

Grid* GridManager::At(int index) const {
    if (index < 0 || index >= static_cast<int>(gridList.size())) return nullptr;
    return gridList[static_cast<size_t>(index)].get();
}

nlohmann::json GridManager::Describe() const {
    nlohmann::json cells = nlohmann::json::array();
    for (const auto& g : gridList) {
        const Grid* c = g.get();
        if (!c) continue;
        // Plain cells are left out unless extra tokens are stacked on them, which keeps the
        // description short on a long track.
        if (Rules::FindEvent(c->animIndex) || c->isOut || c->extraRuns || c->playerCount > 0)
            cells.push_back({{"index", c->index},
                             {"animIndex", c->animIndex},
                             {"isOut", c->isOut},
                             {"extraRuns", c->extraRuns},
                             {"runs", c->runs},
                             {"playerCount", c->playerCount}});
    }
    return {{"name", gameObject().name}, {"lastCell", lastCell()}, {"eventCells", cells}};
}

GridManager* BuildBoard(GameObject* parent, const Rules::Board& board) {
    namespace ui = engine::ui;
    auto root = ui::Group(parent, board.name);
    auto* gm = root.go->AddComponent<GridManager>();
    auto content = ui::Group(root, "GridContent");
    content.go->rect = {};
    // Anchor and pivot sit at the bottom middle, the origin that CellData positions are measured
    // from. The width of 1080 matches the half width of 540 that the board loader checks cells
    // against.
    content.Anchor(0.5f, 0).Pivot(0.5f, 0).Size(1080, board.contentHeight).Pos(0, 0);
    for (int i = 0; i < static_cast<int>(board.gridList.size()); ++i) {
        const Rules::CellData& data = board.gridList[static_cast<size_t>(i)];
        GameObject* cell = nullptr;
        if (i == 0) {
            // The start: never walked to, so it shows nothing.
            cell = ui::Group(content, "Grid_0").go;
            cell->rect = {};
        } else {
            auto pic = ui::Panel(content, "Grid_" + std::to_string(i), Color::Rgb(CellColor(data, i))).Round(18).NoRaycast();
            pic.go->rect = {};
            // The label is the run count itself, white on the out and extra runs colours and dark
            // on the lighter ones.
            auto number = ui::Label(pic, "number", std::to_string(i), 34, Color::Rgb(data.isOut || data.extraRuns ? 0xFFFFFF : 0x3A2A1A));
            number.Fill(4).NoRaycast();
            cell = pic.go;
        }
        // Both anchors are the same point, so sizeDelta is the cell's real size and
        // anchoredPosition can take the data's x and y unchanged.
        cell->rect.anchorMin = cell->rect.anchorMax = {0.5f, 0};
        cell->rect.sizeDelta = {board.cellSize, board.cellSize};
        cell->rect.anchoredPosition = {data.x, data.y};
        auto* g = cell->AddComponent<Grid>();
        g->index = i;
        g->isOut = data.isOut;
        g->extraRuns = data.extraRuns;
        g->runs = data.runs;
        g->animIndex = data.animIndex;
        g->playerCount = 0;
        // Entries are appended in data order with the start first, so a board of 100 cells holds
        // 101 entries and lastCell() gives 100.
        gm->gridList.emplace_back(g);
    }
    return gm;
}

}  // namespace Wickora::Scripts::Entity
