#pragma once
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine {

// How the 1080x1920 reference canvas (y up) sits in an output of some pixel size:
// scaled to fit, centred, with bars on the long side.
struct Letterbox {
    float scale = 1;   // output pixels per canvas unit
    float offsetX = 0;  // output pixel of the canvas's left edge
    float offsetY = 0;  // output pixel of the canvas's top edge
    int outW = 0, outH = 0;

    static Letterbox Fit(int w, int h) {
        Letterbox l;
        l.outW = w;
        l.outH = h;
        l.scale = std::max(1e-6f, std::min(w / Canvas::kWidth, h / Canvas::kHeight));
        l.offsetX = (w - Canvas::kWidth * l.scale) / 2;
        l.offsetY = (h - Canvas::kHeight * l.scale) / 2;
        return l;
    }
    // Canvas point to output pixel (y down).
    Vector2 ToPixels(Vector2 c) const { return {offsetX + c.x * scale, offsetY + (Canvas::kHeight - c.y) * scale}; }
    // Output pixel to canvas point (y up).
    Vector2 ToCanvas(Vector2 p) const { return {(p.x - offsetX) / scale, Canvas::kHeight - (p.y - offsetY) / scale}; }
    // Canvas rectangle to output pixels {x, y(top), w, h}.
    Rect ToPixels(const Rect& r) const {
        return {offsetX + r.x * scale, offsetY + (Canvas::kHeight - r.y - r.h) * scale, r.w * scale, r.h * scale};
    }
};

}  // namespace engine
