/*
 * Draws digit strings as polylines. Each digit is a fixed set of strokes in a box one unit tall;
 * the drawing pass scales them by the height and sets them left to right so the string is centred
 * on a point. NumberWidth uses the same advance per character, so the layout width agrees with the
 * drawing.
 */
#include "art/Glyphs.h"

#include <vector>

namespace art {
namespace {

using Stroke = std::vector<Vec>;
constexpr float kGlyphW = 0.6f, kGap = 0.12f;

// Gives n + 1 points, both ends included. With y down, a growing angle runs clockwise on screen: 0
// is the right side, half of pi the bottom.
Stroke ArcPts(Vec c, float rx, float ry, float a0, float a1, int n = 24) {
    Stroke s;
    for (int i = 0; i <= n; ++i) {
        float a = a0 + (a1 - a0) * i / n;
        s.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    return s;
}
Stroke Quad(Vec p0, Vec k, Vec p1, int n = 16) {
    Stroke s;
    for (int i = 0; i <= n; ++i) {
        float t = static_cast<float>(i) / n, u = 1 - t;
        s.push_back(p0 * (u * u) + k * (2 * u * t) + p1 * (t * t));
    }
    return s;
}
// Adds no point between the parts, so the polyline itself links them; in the 2 that link is the
// diagonal.
Stroke Join(Stroke a, const Stroke& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Strokes of one digit in a 0.6 x 1 box, y down.
std::vector<Stroke> DigitStrokes(char ch) {
    switch (ch) {
        case '0': return {ArcPts({0.3f, 0.5f}, 0.26f, 0.45f, 0, 2 * kPi, 40)};
        case '1': return {{{0.1f, 0.24f}, {0.34f, 0.05f}, {0.34f, 0.95f}}};
        case '2': return {Join(ArcPts({0.3f, 0.29f}, 0.24f, 0.24f, 1.05f * kPi, 2.2f * kPi),
                               {{0.05f, 0.95f}, {0.56f, 0.95f}})};
        case '3': return {Join(ArcPts({0.3f, 0.27f}, 0.22f, 0.22f, 1.1f * kPi, 2.5f * kPi),
                               ArcPts({0.3f, 0.72f}, 0.25f, 0.24f, -0.5f * kPi, 0.9f * kPi))};
        case '4': return {{{0.44f, 0.95f}, {0.44f, 0.05f}, {0.03f, 0.68f}, {0.58f, 0.68f}}};
        case '5': return {Join({{0.52f, 0.05f}, {0.13f, 0.05f}, {0.1f, 0.46f}},
                               ArcPts({0.3f, 0.66f}, 0.27f, 0.29f, 1.25f * kPi, 2.85f * kPi))};
        case '6': return {Quad({0.5f, 0.07f}, {0.05f, 0.2f}, {0.05f, 0.66f}),
                          ArcPts({0.31f, 0.69f}, 0.26f, 0.26f, 0, 2 * kPi, 36)};
        case '7': return {{{0.04f, 0.05f}, {0.56f, 0.05f}, {0.2f, 0.95f}}};
        case '8': return {ArcPts({0.3f, 0.27f}, 0.2f, 0.22f, 0, 2 * kPi, 32),
                          ArcPts({0.3f, 0.71f}, 0.25f, 0.24f, 0, 2 * kPi, 36)};
        case '9': return {ArcPts({0.29f, 0.31f}, 0.26f, 0.26f, 0, 2 * kPi, 36),
                          Quad({0.55f, 0.34f}, {0.56f, 0.85f}, {0.12f, 0.93f})};
        default: return {};
    }
}

void Strokes(Canvas& c, std::string_view digits, Vec centre, float height, float width, const Paint& paint) {
    float x = centre.x - NumberWidth(digits, height) / 2;
    float y = centre.y - height / 2;
    for (char ch : digits) {
        for (const Stroke& s : DigitStrokes(ch)) {
            Stroke placed;
            for (Vec p : s) placed.push_back({x + p.x * height, y + p.y * height});
            c.Polyline(placed, width, paint);
        }
        // Runs for a character without strokes too, leaving a blank as wide as a digit, as
        // NumberWidth counts it.
        x += (kGlyphW + kGap) * height;
    }
}

}  // namespace

float NumberWidth(std::string_view digits, float height) {
    // Without this an empty string would measure minus one gap.
    if (digits.empty()) return 0;
    // No gap follows the last character: two digits at height 10 take (2 * 0.72 - 0.12) * 10 =
    // 13.2.
    return (digits.size() * (kGlyphW + kGap) - kGap) * height;
}

void DrawNumber(Canvas& c, std::string_view digits, Vec centre, float height, const NumberStyle& style) {
    // Strokes sit inside the glyph box, so shrink the box by the stroke to keep the height true.
    float inner = height / (1 + style.stroke);
    // At height 114 and stroke 0.14, inner is 100 and w is 14, which add up to 114 again.
    float w = style.stroke * inner;
    // The outline goes under the whole string before any fill, so it can't cover a neighbouring
    // digit. Its extra width comes on top of `height`.
    if (style.outline.a > 0) Strokes(c, digits, centre, inner, w + 2 * style.outlineWidth * inner, style.outline);
    Strokes(c, digits, centre, inner, w, style.fill);
}

}  // namespace art
