/*
 * Draws the four seat tokens and a ring on a Canvas and lists them as catalogue entries. AddTokens
 * pushes each entry with a name, a size and a draw function; the token lambdas capture the seat by
 * value, because they may run after the loop has ended.
 */
#include <string>

#include "art/ArtCatalog.h"
#include "art/Puck.h"

namespace art::detail {
namespace {

void DrawToken(Canvas& c, int seat) {
    SeatStyle s = Seat(seat);
    DrawPuck(c, s.shape, s.base, Lighter(s.base, 0.45f), 3.5f);
    // The seat's shape again, small and white: readable even where colours are not.
    const Vec k = kPuckCentre;
    c.Fill(Around(k, 24), [&](Vec p) { return SeatShapeSdf(s.shape, p - Vec{0, 1.5f}, k, 17); }, WithAlpha(s.dark, 0.5f), 1.5f);
    c.Fill(Around(k, 24), [&](Vec p) { return SeatShapeSdf(s.shape, p, k, 17); },
           Paint::Linear(k - Vec{0, 17}, Rgba{1, 1, 1, 1}, k + Vec{0, 17}, Hex(0xE8ECF5)));
    c.Fill(Around(k, 24), [&](Vec p) { return SeatShapeSdf(s.shape, p, k, 8); }, s.base);
    DrawPuckGloss(c, s.shape);
}

void DrawRing(Canvas& c) {
    c.SetView(100, 100);
    const Vec k{50, 50};
    // The distance is negative where a point lies within 6 of the radius-40 circle, so the glow
    // covers radii 34 to 46.
    c.Fill(Around(k, 50), [&](Vec p) { return std::abs(Length(p - k) - 40) - 6; }, Hex(0xFFF3A0, 0.55f), 8);
    c.Ring(k, 40, 6, Paint::Linear({50, 10}, Hex(0xFFF7C2), {50, 90}, Hex(0xFFB300)));
    c.Ring(k, 40, 1.6f, Rgba{1, 1, 1, 0.8f});
}

}  // namespace

void AddTokens(ArtList& out) {
    for (int seat = 0; seat < 4; ++seat)
        out.push_back({"token/" + std::to_string(seat), 110, 110, [seat](Canvas& c) { DrawToken(c, seat); }});
    out.push_back({"token/ring", 150, 150, DrawRing});
}

}  // namespace art::detail
