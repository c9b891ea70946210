/*
 * Paints team flags, each as a function that draws on a 150 x 100 field from (0, 0). DrawFlag
 * wraps them all: it sets a larger view, lays down shadow and white cloth, switches to Atop, moves
 * the origin to the cloth's corner, runs the painter, then undoes the move and adds folds and an
 * edge line. Painters may therefore overshoot the field, but must leave the canvas's view, origin
 * and blend mode as they found them. AddFlags ties each name to its painter.
 */
#include "art/ArtCatalog.h"
#include "art/Palette.h"

namespace art::detail {
namespace {

// Flags use a 150 x 100 field; the cloth is a rounded rectangle inset a little for its shadow.
constexpr float kW = 150, kH = 100;

void Band(Canvas& c, float x, float y, float w, float h, const Paint& paint) { c.RoundRect(x, y, w, h, 0, paint); }

// The arms span the full w and h about the centre, and thick is their whole width, not half of it.
void Cross(Canvas& c, Vec centre, float w, float h, float thick, Rgba colour) {
    Band(c, centre.x - w / 2, centre.y - thick / 2, w, thick, colour);
    Band(c, centre.x - thick / 2, centre.y - h / 2, thick, h, colour);
}

// The British canton of the southern flags, in the top-left quarter.
void UnionCanton(Canvas& c) {
    const float w = kW / 2, h = kH / 2;
    Band(c, 0, 0, w, h, Hex(0x012169));
    // Atop limits paint to the cloth, not to this quarter, so the diagonals have to be cut to the
    // 75 x 50 canton here; otherwise their round ends would stick out into the field.
    auto clip = [&](float d, Vec p) { return std::max(d, sdf::RoundBox(p, {w / 2, h / 2}, {w / 2, h / 2}, 0)); };
    Vec a{0, 0}, b{w, h}, e{w, 0}, f{0, h};
    // The smaller of two distances joins the shapes, so both diagonals form one fill. Radius 5
    // gives white bars 10 wide, and the red ones below are 3.6 wide.
    c.Fill({0, 0, w, h}, [&](Vec p) { return clip(std::min(sdf::Capsule(p, a, b, 5), sdf::Capsule(p, e, f, 5)), p); },
           Hex(0xFFFFFF));
    c.Fill({0, 0, w, h}, [&](Vec p) { return clip(std::min(sdf::Capsule(p, a, b, 1.8f), sdf::Capsule(p, e, f, 1.8f)), p); },
           Hex(0xC8102E));
    // The upright cross covers the diagonals' meeting point. White at 14 under red at 8 leaves a
    // 3-unit border on each side.
    Cross(c, {w / 2, h / 2}, w, h, 14, Hex(0xFFFFFF));
    Cross(c, {w / 2, h / 2}, w, h, 8, Hex(0xC8102E));
}

void India(Canvas& c) {
    Band(c, 0, 0, kW, kH / 3, Hex(0xFF9933));
    Band(c, 0, kH / 3, kW, kH / 3, Hex(0xFFFFFF));
    // Runs one unit past the field's bottom edge, to 101, and Atop trims the excess.
    Band(c, 0, 2 * kH / 3, kW, kH / 3 + 1, Hex(0x138808));
    Vec k{kW / 2, kH / 2};
    Rgba navy = Hex(0x000080);
    c.Ring(k, 13, 2.4f, navy);
    // Spokes lie 15 degrees apart and reach 12 units, where they meet the ring; the hub drawn last
    // hides the crowded centre.
    for (int i = 0; i < 24; ++i) {
        float a = i * kPi / 12;
        c.Line(k, k + Vec{std::cos(a), std::sin(a)} * 12, 0.9f, navy);
    }
    c.Circle(k, 3, navy);
}

void Pakistan(Canvas& c) {
    Band(c, 0, 0, kW, kH, Hex(0x01411C));
    Band(c, 0, 0, kW / 4, kH, Hex(0xFFFFFF));
    Vec k{96, 52};
    // Taking the maximum with a negated distance cuts the second disc out of the first. The
    // cutter's centre is about 9.9 away towards the upper right and 9.9 + 22 exceeds 26, so the
    // crescent opens on that side and is thickest at the lower left.
    c.Fill(Around(k, 30), [&](Vec p) { return std::max(sdf::Circle(p, k, 26), -sdf::Circle(p, k + Vec{7, -7}, 22)); },
           Hex(0xFFFFFF));
    c.Polygon(StarPoints({108, 36}, 9, 3.8f, 5, 0.35f), Hex(0xFFFFFF));
}

// Both flags share the blue field and the canton. The New Zealand branch returns early, so the
// seven-pointed stars below belong to Australia alone.
void Australia(Canvas& c, bool newZealand) {
    Band(c, 0, 0, kW, kH, Hex(0x012169));
    UnionCanton(c);
    if (newZealand) {
        for (Vec s : {Vec{112, 20}, Vec{95, 48}, Vec{128, 43}, Vec{112, 80}}) {
            c.Polygon(StarPoints(s, 10, 4.2f), Hex(0xFFFFFF), 0.8f);
            c.Polygon(StarPoints(s, 7.5f, 3.1f), Hex(0xC8102E));
        }
        return;
    }
    c.Polygon(StarPoints({37.5f, 75}, 15, 7, 7), Hex(0xFFFFFF));
    for (Vec s : {Vec{112, 18}, Vec{92, 45}, Vec{131, 40}, Vec{112, 82}}) c.Polygon(StarPoints(s, 8, 3.6f, 7), Hex(0xFFFFFF));
    c.Polygon(StarPoints({120, 56}, 4, 1.8f, 5), Hex(0xFFFFFF));
}

void SouthAfrica(Canvas& c) {
    // Worked in units of the flag's height; the pall's arms meet at (0.5, 0.5).
    const float u = kH;
    Band(c, 0, 0, kW, kH / 2, Hex(0xE03C31));
    Band(c, 0, kH / 2, kW, kH / 2, Hex(0x001489));
    // The right arm ends 5 units past the cloth, so that its round cap falls outside and the bar
    // still has its full width at the edge.
    Vec top{0, 0}, bottom{0, u}, join{0.5f * u, 0.5f * u}, fly{kW + 5, 0.5f * u};
    // One Y-shaped distance field with a variable thickness: filled at 16.7 in white and then at
    // 10 in green, it leaves a white border of 6.7.
    auto pall = [&](Vec p, float r) {
        return std::min({sdf::Capsule(p, top, join, r), sdf::Capsule(p, bottom, join, r), sdf::Capsule(p, join, fly, r)});
    };
    Box all{0, 0, kW, kH};
    c.Fill(all, [&](Vec p) { return pall(p, 0.167f * u); }, Hex(0xFFFFFF));
    c.Fill(all, [&](Vec p) { return pall(p, 0.1f * u); }, Hex(0x007749));
    // The left arms run at 45 degrees, so the green's inner edge, 10 units off their centre line,
    // crosses the left side at 10 * sqrt(2) = 14.14, and the tip lies at 50 - 14.14 = 35.86. The
    // corners at x = -1 continue the same slopes past the edge. If the green's radius changes,
    // these numbers must follow.
    c.Polygon({{-1, 0.1414f * u - 1}, {0.3586f * u, 0.5f * u}, {-1, 0.8586f * u + 1}}, Hex(0xFFB81C));
    c.Polygon({{-1, 0.236f * u - 1}, {0.264f * u, 0.5f * u}, {-1, 0.764f * u + 1}}, Hex(0x000000));
}

void England(Canvas& c) {
    Band(c, 0, 0, kW, kH, Hex(0xFFFFFF));
    Cross(c, {kW / 2, kH / 2}, kW, kH, 20, Hex(0xCE1124));
}

void WestIndies(Canvas& c) {
    Band(c, 0, 0, kW, kH, Paint::Linear({0, 0}, Hex(0x8C1D40), {0, kH}, Hex(0x5E0F2A)));
    Vec sun{75, 44};
    c.Circle(sun, 30, Hex(0xFFC72C));
    // The island is the part of a wide ellipse that lies inside the sun's disc, so its ends follow
    // the sun's outline.
    c.Fill(Around(sun, 32), [&](Vec p) { return std::max(sdf::Ellipse(p, {75, 84}, 44, 16), sdf::Circle(p, sun, 30)); },
           Hex(0x2E8B3C));
    // A palm over the island, and the wicket beside it.
    std::vector<Vec> trunk;
    for (int i = 0; i <= 10; ++i) trunk.push_back({62 + 4 * std::sin(i * 0.25f), 74 - i * 4.2f});
    c.Polyline(trunk, 3.2f, Hex(0x6D4C2B));
    Vec crown = trunk.back();
    for (int i = 0; i < 6; ++i) {
        // Six fronds fan from -9 to -171 degrees, over the top from right to left.
        float a = -kPi * (0.05f + i * 0.18f);
        // Flattening the rise and adding 0.35 makes the outer fronds droop: the first tip ends
        // about 4 units below the crown.
        Vec tip = crown + Vec{std::cos(a), std::sin(a) * 0.7f + 0.35f} * 18;
        c.Polygon({crown, crown + (tip - crown) * 0.5f + Vec{0, -4}, tip, crown + (tip - crown) * 0.5f + Vec{0, 3}},
                  Hex(0x1E7A34), 0.6f);
    }
    for (int i = 0; i < 3; ++i) c.RoundRect(82.f + i * 5, 50, 2.6f, 24, 1, Hex(0xFFFFFF));
    c.RoundRect(81, 49, 17, 2, 1, Hex(0xFFFFFF));
}

void SriLanka(Canvas& c) {
    Rgba gold = Hex(0xFFBE29);
    Band(c, 0, 0, kW, kH, gold);
    Band(c, 6, 6, 22, kH - 12, Hex(0x00534E));
    Band(c, 30, 6, 22, kH - 12, Hex(0xEB7400));
    Band(c, 56, 6, kW - 62, kH - 12, Hex(0x8D153A));
    // A walking lion with a raised sword, reduced to a few round shapes.
    c.Ellipse({100, 60}, 22, 11, gold);
    c.Circle({82, 44}, 10, gold);
    c.RoundRect(80, 58, 5, 22, 2, gold);
    c.RoundRect(114, 58, 5, 22, 2, gold);
    c.RoundRect(96, 62, 5, 18, 2, gold);
    c.Arc({124, 46}, 8, 3, -0.6f * kPi, 0.5f * kPi, gold);
    c.Line({86, 50}, {70, 30}, 3, gold);
    c.Line({74, 40}, {68, 36}, 2, gold);
    for (Vec leaf : {Vec{64, 14}, Vec{136, 14}, Vec{64, 86}, Vec{136, 86}}) c.Ellipse(leaf, 4, 3, gold);
}

void Ireland(Canvas& c) {
    Band(c, 0, 0, kW / 3, kH, Hex(0x169B62));
    Band(c, kW / 3, 0, kW / 3, kH, Hex(0xFFFFFF));
    Band(c, 2 * kW / 3, 0, kW / 3 + 1, kH, Hex(0xFF883E));
}

void Bangladesh(Canvas& c) {
    Band(c, 0, 0, kW, kH, Hex(0x006A4E));
    // The disc sits left of the middle, at 67.5 of 150, or 45 percent of the width.
    c.Circle({67.5f, 50}, 30, Hex(0xF42A41));
}

void Afghanistan(Canvas& c) {
    Band(c, 0, 0, kW / 3, kH, Hex(0x000000));
    Band(c, kW / 3, 0, kW / 3, kH, Hex(0xD32011));
    Band(c, 2 * kW / 3, 0, kW / 3 + 1, kH, Hex(0x007A36));
    Vec k{kW / 2, kH / 2};
    Rgba white = Hex(0xFFFFFF);
    // The two arcs leave openings at the top and bottom of the wreath.
    c.Arc(k, 18, 2.6f, 0.55f * kPi, 1.45f * kPi, white);
    c.Arc(k, 18, 2.6f, -0.45f * kPi, 0.45f * kPi, white);
    c.RoundRect(k.x - 8, k.y - 4, 16, 12, 1, white);
    c.Polygon({k + Vec{-10, -4}, k + Vec{0, -12}, k + Vec{10, -4}}, white);
    c.RoundRect(k.x - 2, k.y + 2, 4, 6, 2, Hex(0xD32011));
}

void Zimbabwe(Canvas& c) {
    const uint32_t stripes[7] = {0x319B42, 0xFFD200, 0xD40000, 0x000000, 0xD40000, 0xFFD200, 0x319B42};
    // The extra half unit tucks each stripe under the next, so the soft edges show no white cloth
    // between them.
    for (int i = 0; i < 7; ++i) Band(c, 0, i * kH / 7, kW, kH / 7 + 0.5f, Hex(stripes[i]));
    c.Polygon({{-2, -2}, {58, 50}, {-2, 102}}, Hex(0x000000));
    // The white triangle's tip stops at 53 and the black one's at 58, which leaves a black border
    // along the slanted sides.
    c.Polygon({{-2, 2}, {53, 50}, {-2, 98}}, Hex(0xFFFFFF));
    c.Polygon(StarPoints({20, 50}, 13, 5.5f, 5, -0.3f), Hex(0xD40000));
    c.Ellipse({22, 50}, 4, 6, Hex(0xFFD200));
}

void Global(Canvas& c) {
    Band(c, 0, 0, kW, kH, Paint::Linear({0, 0}, Hex(0x2D7FF0), {kW, kH}, Hex(0x123C9C)));
    Vec k{kW / 2, kH / 2};
    Rgba white = Hex(0xFFFFFF);
    c.Circle(k, 32, Hex(0xFFFFFF, 0.15f));
    c.Ring(k, 32, 3, white);
    for (float rx : {11.f, 23.f}) c.Fill(Around(k, 34), [&](Vec p) { return std::abs(sdf::Ellipse(p, k, rx, 32)) - 1.3f; }, white);
    c.Line(k - Vec{0, 32}, k + Vec{0, 32}, 2.6f, white);
    for (float y : {-16.f, 0.f, 16.f}) {
        // Half the circle's chord at this height, so each line ends on the ring: 32 at the equator
        // and about 27.7 at y = 16.
        float half = std::sqrt(32 * 32 - y * y);
        c.Line(k + Vec{-half, y}, k + Vec{half, y}, 2.4f, white);
    }
}

void DrawFlag(Canvas& c, const std::function<void(Canvas&)>& paint) {
    // A margin of 6 units around the cloth leaves room for its shadow.
    c.SetView(kW + 12, kH + 12);
    const float m = 6;
    // Drawn before the origin moves, so the margin is added to the centre here; the folds and edge
    // line below work in the same unshifted units.
    auto cloth = [&](Vec p) { return sdf::RoundBox(p, {kW / 2 + m, kH / 2 + m}, {kW / 2, kH / 2}, 7); };
    Box b{0, 0, kW + 2 * m, kH + 2 * m};
    c.Shadow(b, cloth, {0, 2.5f}, 5, 0.35f);
    c.Fill(b, cloth, Hex(0xFFFFFF));
    // Has to follow the cloth fill, since Atop paints nothing where the canvas is still empty.
    c.SetBlend(Blend::Atop);
    c.Offset({m, m});
    paint(c);
    // Offset adds to the current origin, so the opposite move is what restores it.
    c.Offset({-m, -m});
    // Soft folds so the cloth does not look like a sticker.
    for (int i = 0; i < 3; ++i) {
        // Light strips start at x = 26, 76 and 126, each with a dark one 25 units further right.
        float x = m + 20 + i * 50;
        c.RoundRect(x, 0, 18, kH + 2 * m, 0, Rgba{1, 1, 1, 0.1f}, 10);
        c.RoundRect(x + 25, 0, 14, kH + 2 * m, 0, Rgba{0, 0, 0, 0.07f}, 10);
    }
    // Covers distances from -1.2 to 0, a thin line just inside the cloth's edge.
    c.Fill(b, [&](Vec p) { return std::abs(cloth(p) + 0.6f) - 0.6f; }, Rgba{0, 0, 0, 0.25f});
    c.SetBlend(Blend::Over);
}

}  // namespace

void AddFlags(ArtList& out) {
    struct Team {
        const char* name;
        void (*paint)(Canvas&);
    };
    static const Team teams[] = {
        {"India", India},
        {"Pakistan", Pakistan},
        {"Australia", [](Canvas& c) { Australia(c, false); }},
        {"South Africa", SouthAfrica},
        {"England", England},
        {"West Indies", WestIndies},
        {"New Zealand", [](Canvas& c) { Australia(c, true); }},
        {"Sri Lanka", SriLanka},
        {"Ireland", Ireland},
        {"Bangladesh", Bangladesh},
        {"Afghanistan", Afghanistan},
        {"Zimbabwe", Zimbabwe},
        {"Global", Global},
    };
    for (const Team& t : teams) {
        // Copies the function pointer, so the stored callback does not depend on the loop's
        // variables.
        auto paint = t.paint;
        out.push_back({std::string("flag/") + t.name, 180, 120, [paint](Canvas& c) { DrawFlag(c, paint); }});
    }
}

}  // namespace art::detail
