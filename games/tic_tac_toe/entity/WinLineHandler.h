#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/world/WorldObjects.h"

namespace Tic_Tac_Toe::Scripts::Entity {

// Draws the winning line across its cells.
class WinLineHandler : public engine::Component {
    PARLOR_COMPONENT(WinLineHandler)
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::GameObject>> _points;

    // One position per cell, at the cell's world position, drawn at `width`.
    void SetupLine(const std::vector<engine::Ref<engine::GameObject>>& points, float width);
    void Reset();
    nlohmann::json Describe() const override;
};

}  // namespace Tic_Tac_Toe::Scripts::Entity
