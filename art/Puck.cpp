/*
 * Draws a puck as a shadow, a side and a lit top, with the gloss as a separate step so that a
 * motif can go between. DrawPuckGloss sets no view and relies on the one DrawPuck left.
 */
#include "art/Puck.h"

namespace art {

void DrawPuck(Canvas& c, SeatShape shape, Rgba face, Rgba rim, float rimWidth) {
    c.SetView(100, 100);
    const Vec k = kPuckCentre;
    const float r = kPuckRadius;
    auto top = [&](Vec p) { return SeatShapeSdf(shape, p, k, r); };
    // Sampling 7 units higher moves the shape down by 7, which shows as thickness.
    auto side = [&](Vec p) { return SeatShapeSdf(shape, p - Vec{0, 7}, k, r); };
    Box b = Around(k, r + 12);
    b.y1 += 10;
    c.Shadow(b, side, {0, 4}, 8, 0.35f);
    c.Fill(b, side, Paint::Linear({0, k.y}, Darker(face, 0.3f), {0, k.y + r + 7}, Darker(face, 0.55f)));
    c.Fill(b, top, Paint::Radial(k - Vec{r * 0.35f, r * 0.45f}, r * 1.7f, Lighter(face, 0.28f), Darker(face, 0.12f)));
    if (rim.a > 0) {
        // The rim lies wholly inside the edge, from 0 to rimWidth deep.
        c.Fill(b, [&](Vec p) { return std::abs(top(p) + rimWidth / 2) - rimWidth / 2; }, rim);
    }
}

void DrawPuckGloss(Canvas& c, SeatShape shape) {
    const Vec k = kPuckCentre;
    // Atop limits the gloss to pixels already painted; Over is restored for later drawing.
    c.SetBlend(Blend::Atop);
    auto top = [&](Vec p) { return SeatShapeSdf(shape, p, k, kPuckRadius); };
    c.Fill(Around(k, kPuckRadius), [&](Vec p) { return std::max(top(p), sdf::Ellipse(p, k - Vec{4, 26}, 30, 14)); },
           Rgba{1, 1, 1, 0.2f}, 3);
    c.SetBlend(Blend::Over);
}

}  // namespace art
