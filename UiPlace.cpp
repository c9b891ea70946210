/*
 * Reads and moves the centre of a UI object in world units, converting to layout units and then
 * through the parent's scale.
 */
#include "games/wickora/entity/UiPlace.h"

#include "engine/ui/Layout.h"

namespace Wickora::Scripts::Entity {

engine::Vector2 WorldPositionOf(const engine::GameObject& obj) {
    return engine::Layout::RectOf(&obj).Center() * (1 / kUnitsPerWorldUnit);
}

void SetWorldPosition(engine::GameObject& obj, engine::Vector2 world) {
    const engine::Vector2 delta = (world - WorldPositionOf(obj)) * kUnitsPerWorldUnit;
    engine::Vector2 scale{1, 1};
    if (auto* parent = obj.parent()) scale = engine::Layout::ScaleOf(parent);
    auto& p = obj.rect.anchoredPosition;
    // An axis the parent scales to zero keeps its coordinate, which avoids dividing by zero.
    p.x += scale.x != 0 ? delta.x / scale.x : 0;
    p.y += scale.y != 0 ? delta.y / scale.y : 0;
}

}  // namespace Wickora::Scripts::Entity
