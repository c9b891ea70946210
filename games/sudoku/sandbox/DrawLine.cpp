/*
 * Places each marker by adding up local x and y along its parent chain, then hands the points to
 * the line renderer.
 */
#include "games/sudoku/sandbox/DrawLine.h"

namespace Project::Games::Sudoku::Scripts::Sandbox {

void DrawJigsawLines(const std::vector<DrawLine>& lines) {
    for (const auto& l : lines) {
        auto* r = l.lineRenderer.get();
        if (!r) continue;
        std::vector<engine::Vector3> points;
        for (const auto& p : l.linePoints) {
            engine::Vector3 w{0, 0, 0};
            // Rotation and scale are not applied, and z stays 0. An empty marker reference still
            // yields a point, at the origin.
            for (const engine::GameObject* g = p.get(); g; g = g->parent()) {
                w.x += g->rect.localPosition.x;
                w.y += g->rect.localPosition.y;
            }
            points.push_back(w);
        }
        r->SetPositions(std::move(points));
    }
}

}  // namespace Project::Games::Sudoku::Scripts::Sandbox
