#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Wickora::Scripts::Entity {

// The board and its tokens are interface objects; their "world" position is the centre of their
// rectangle on the reference canvas in world units (1 world unit = 100 interface units).
inline constexpr float kUnitsPerWorldUnit = 100.0f;
engine::Vector2 WorldPositionOf(const engine::GameObject& obj);
// Moves an object by its anchored position so that its centre lands on `world`.
void SetWorldPosition(engine::GameObject& obj, engine::Vector2 world);

}  // namespace Wickora::Scripts::Entity
