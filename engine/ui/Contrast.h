#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// Relative luminance of an sRGB colour (alpha ignored), 0 black to 1 white.
inline float RelativeLuminance(const Color& c) {
    auto lin = [](float v) {
        v = Clamp01(v);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// The grey of the same relative luminance as `c`, alpha kept.
inline Color GreyOf(const Color& c) {
    float l = RelativeLuminance(c);
    float v = l <= 0.0031308f ? l * 12.92f : 1.055f * std::pow(l, 1 / 2.4f) - 0.055f;
    return {v, v, v, c.a};
}

// How far apart two colours read, from 1:1 (the same) to 21:1 (black on white).
inline float ContrastRatio(const Color& a, const Color& b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// `top` laid over `under` at top's alpha.
inline Color Over(const Color& top, const Color& under) {
    float a = Clamp01(top.a);
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

// Smallest ratio a label needs: small text 4.5:1; large text (24 canvas units or more)
// and controls drawn disabled 3:1.
inline float NeededContrast(float textSize, bool disabled) { return (textSize >= 24 || disabled) ? 3.f : 4.5f; }

}  // namespace engine
