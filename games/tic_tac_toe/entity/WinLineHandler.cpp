/*
 * Lays a line renderer over the winning cells. SetupLine converts each cell's place on the canvas
 * to a world position, and Reset empties the line.
 */
#include "games/tic_tac_toe/entity/WinLineHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"

namespace Tic_Tac_Toe::Scripts::Entity {

void WinLineHandler::SetupLine(const std::vector<engine::Ref<engine::GameObject>>& points, float width) {
    auto* line = lineRenderer.get();
    if (!line) return;
    _points = points;
    line->startWidth = width;
    line->endWidth = width;
    std::vector<engine::Vector3> positions;
    auto* cam = engine::Camera::main.get();
    for (auto& p : points) {
        auto* obj = p.get();
        // A cell that no longer resolves is left out, so the line can have fewer positions than
        // points; with no main camera it gets none.
        if (!obj || !cam) continue;
        engine::Vector2 w = cam->CanvasToWorld(engine::Layout::RectOf(obj).Center());
        positions.push_back({w.x, w.y, 0});
    }
    line->SetPositions(std::move(positions));
}

void WinLineHandler::Reset() {
    // Only the drawn positions go; _points stays, so Describe still names the cells of the last
    // line.
    if (auto* line = lineRenderer.get()) line->SetPositions({});
}

nlohmann::json WinLineHandler::Describe() const {
    nlohmann::json points = nlohmann::json::array();
    for (auto& p : _points)
        if (auto* o = p.get()) points.push_back(o->name);
    auto* line = lineRenderer.get();
    return {{"positionCount", line ? line->positionCount() : 0},
            {"startWidth", line ? line->startWidth : 0},
            {"endWidth", line ? line->endWidth : 0},
            {"points", points}};
}

}  // namespace Tic_Tac_Toe::Scripts::Entity
