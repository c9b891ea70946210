/*
 * Draws small white-based sprites for effects. Each painter sets its own 100 x 100 view and layers
 * from back to front, so the pixel sizes in AddEffects change the resolution and not the layout.
 */
#include "art/ArtCatalog.h"
#include "art/Palette.h"

namespace art::detail {
namespace {

void DrawDot(Canvas& c) {
    c.SetView(100, 100);
    Vec k{50, 50};
    c.Circle(k, 46, Hex(0xFFFFFF, 0.25f), 10);
    c.Circle(k, 38, Paint::Radial({40, 38}, 48, Hex(0xFFFFFF), Hex(0xD6E4FF)));
    c.Ellipse({42, 34}, 14, 8, Hex(0xFFFFFF, 0.9f), 4);
}

void DrawConfetti(Canvas& c) {
    c.SetView(100, 100);
    // White so particle systems can tint it any colour.
    std::vector<Vec> pts;
    for (Vec q : {Vec{-30, -16}, Vec{30, -16}, Vec{30, 16}, Vec{-30, 16}}) pts.push_back(Vec{50, 50} + Rotate(q, 0.4f));
    c.Polygon(pts, Paint::Linear({20, 20}, Hex(0xFFFFFF), {80, 80}, Hex(0xDDDDDD)), 4);
}

void DrawSparkle(Canvas& c) {
    c.SetView(100, 100);
    Vec k{50, 50};
    c.Circle(k, 30, Hex(0xFFFFFF, 0.35f), 24);
    c.Polygon(StarPoints(k, 46, 9, 4), Hex(0xFFFFFF), 1);
    // A smaller star turned by 45 degrees puts short rays between the four long ones.
    c.Polygon(StarPoints(k, 22, 6, 4, kPi / 4), Hex(0xFFFFFF, 0.8f), 1);
}

void DrawGlow(Canvas& c) {
    c.SetView(100, 100);
    // Half the feather falls outside the radius, so the glow fades out at about 30 + 20 = 50, the
    // picture's edge.
    c.Circle({50, 50}, 30, Hex(0xFFFFFF, 0.6f), 40);
    c.Circle({50, 50}, 14, Hex(0xFFFFFF), 10);
}

}  // namespace

void AddEffects(ArtList& out) {
    out.push_back({"dot", 60, 60, DrawDot});
    out.push_back({"fx/confetti", 32, 32, DrawConfetti});
    out.push_back({"fx/sparkle", 64, 64, DrawSparkle});
    out.push_back({"fx/glow", 128, 128, DrawGlow});
}

}  // namespace art::detail
