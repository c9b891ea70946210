#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/world/WorldObjects.h"

namespace Project::Games::Sudoku::Scripts::Sandbox {

// One region border: a line renderer drawn through the world positions of its marker points.
struct DrawLine {
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::GameObject>> linePoints;
};

void DrawJigsawLines(const std::vector<DrawLine>& lines);

}  // namespace Project::Games::Sudoku::Scripts::Sandbox
