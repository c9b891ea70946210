#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// Delivers pointer presses to the topmost raycast target (or, below the interface,
// to world colliders through the camera), honouring interactable flags and overlays.
class EventSystem {
public:
    struct Hit {
        GameObject* target = nullptr;   // what the pointer is over (graphic or collider object)
        GameObject* handler = nullptr;  // the object that takes the click (target or an ancestor)
        bool world = false;
    };
    static Hit Raycast(Vector2 canvasPoint);
    static void Process();  // consumes this frame's pointer events
    static void Reset();

    // Interface objects in drawing order (back to front), active only.
    static std::vector<GameObject*> DrawOrder();
    // The canvas point at the centre of an object (interface rect or world collider).
    static bool CenterOf(const GameObject* obj, Vector2& out);
    // The object that would take a click on `obj` (itself or the nearest ancestor with a handler).
    static GameObject* HandlerOf(GameObject* obj);

    static inline Ref<GameObject> selected;

private:
    static inline Ref<GameObject> pressed_;
    static inline Ref<GameObject> hovered_;
};

}  // namespace engine
