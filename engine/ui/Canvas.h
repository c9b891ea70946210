#pragma once
#include "engine/core/Component.h"

namespace engine {

// Root of an interface tree laid out on the 1080x1920 reference canvas.
class Canvas : public Component {
    PARLOR_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    void AddDrawnState(DrawnState& d) const override;
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;
};

// Alpha and hit blocking for a whole subtree (dialogs, fades).
class CanvasGroup : public Component {
    PARLOR_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    void AddDrawnState(DrawnState& d) const override;
};

// Clips the drawing and hits of its descendants to its own rectangle.
class RectMask2D : public Component {
    PARLOR_COMPONENT(RectMask2D)
};

}  // namespace engine
