#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// Where interface objects are on the reference canvas (units, y up).
namespace Layout {
Canvas* CanvasOf(const GameObject* obj);
bool IsUi(const GameObject* obj);
// The object's rectangle after the anchors, pivots and scales of it and its parents.
Rect RectOf(const GameObject* obj);
// The rectangle laid out by the parent, before any scale (what children are laid out in).
Rect LocalLayoutRect(const GameObject* obj);
// Combined scale of the object and its parents.
Vector2 ScaleOf(const GameObject* obj);
// Combined rotation in degrees.
float RotationOf(const GameObject* obj);
// Clip rectangle from masks above (or the whole canvas).
Rect ClipOf(const GameObject* obj);
}  // namespace Layout

}  // namespace engine
