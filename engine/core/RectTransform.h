#pragma once
#include "engine/core/Math.h"

namespace engine {

// Layout of an object: interface layout (anchors, pivot, offsets in canvas units)
// for objects under a canvas, and a world position for world-space objects.
struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector3 localScale{1, 1, 1};
    float rotation = 0;            // degrees, counter-clockwise
    Vector3 localPosition{0, 0, 0};  // world units, for world-space objects

    // Fills the parent.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
    // The rectangle inside a parent rectangle, before this object's scale.
    Rect LocalRectIn(const Rect& parent) const {
        Vector2 aMin{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
        Vector2 aMax{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
        Vector2 size{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
        Vector2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
        Vector2 pivotPos = ref + anchoredPosition;
        return {pivotPos.x - pivot.x * size.x, pivotPos.y - pivot.y * size.y, size.x, size.y};
    }
};

}  // namespace engine
