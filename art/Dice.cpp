#include <string>

#include "art/ArtCatalog.h"

namespace art::detail {
namespace {

enum class Finish { Plain, Hearts, Crystal, Stitched, Pitch, Fire };

// The trim comes last with a transparent default, so a table row can leave it out. DrawBody reads
// its alpha as a switch: above zero, the seam is drawn whatever the finish.
struct DiceDesign {
    const char* name;
    Rgba face;
    Rgba pip;
    Finish finish;
    Rgba trim{0, 0, 0, 0};  // stitched rim colour of the cricket family
};

// The die sits in a 100 x 100 view; the face is a rounded square over a darker base.
constexpr float kX = 9, kY = 6, kSide = 82, kRadius = 19;
constexpr Vec kCentre{kX + kSide / 2, kY + kSide / 2};

// Traces a closed heart curve whose raw half-width is 16, so scaling by r / 16 makes r the
// half-width: at i = 12 the sine is 1 and x lands on c.x + r. The cube keeps the sine's sign,
// which gives the left half. The curve's y points up and the canvas's down, hence the subtraction.
std::vector<Vec> HeartPoints(Vec c, float r) {
    std::vector<Vec> pts;
    for (int i = 0; i < 48; ++i) {
        float t = 2 * kPi * i / 48;
        float x = 16 * std::pow(std::sin(t), 3.f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({c.x + x * r / 16, c.y - (y + 2) * r / 16});
    }
    return pts;
}

// Offsets from the die's centre, with negative y towards the top, so a two runs from top right to
// bottom left. The default case serves six and would also catch a value outside 1..6.
std::vector<Vec> PipOffsets(int face) {
    const float d = 21;
    Vec tl{-d, -d}, tr{d, -d}, ml{-d, 0}, mr{d, 0}, bl{-d, d}, br{d, d}, c{0, 0};
    switch (face) {
        case 1: return {c};
        case 2: return {tr, bl};
        case 3: return {tr, c, bl};
        case 4: return {tl, tr, bl, br};
        case 5: return {tl, tr, c, bl, br};
        default: return {tl, tr, ml, mr, bl, br};
    }
}

// Works from back to front and expects the caller to have set the 100 x 100 view. Shadow, darker
// base and lit face go down first, because the later decoration shows only on what they have
// painted.
void DrawBody(Canvas& c, const DiceDesign& d) {
    auto face = [](Vec p) { return sdf::RoundBox(p, kCentre, {kSide / 2, kSide / 2}, kRadius); };
    // Sampling 5 units higher moves the shape 5 units down, which leaves a darker lip below the
    // face.
    auto base = [](Vec p) { return sdf::RoundBox(p - Vec{0, 5}, kCentre, {kSide / 2, kSide / 2}, kRadius); };
    // The extra 8 at the bottom covers the base's drop of 5; FillFn visits no pixel beyond these
    // bounds and its own small padding.
    Box bounds{kX - 2, kY - 2, kX + kSide + 2, kY + kSide + 8};
    c.Shadow(bounds, base, {0, 3}, 7, 0.32f);
    float alpha = d.finish == Finish::Crystal ? 0.9f : 1.f;
    c.Fill(bounds, base, WithAlpha(Darker(d.face, 0.35f), alpha));
    c.Fill(bounds, face,
           Paint::Linear({kX, kY}, WithAlpha(Lighter(d.face, 0.22f), alpha), {kX + kSide, kY + kSide},
                         WithAlpha(Darker(d.face, 0.08f), alpha)));
    // From here on, paint scales with the alpha already there and leaves that alpha unchanged, so
    // stripes and flames may overshoot the die without spilling onto empty background.
    c.SetBlend(Blend::Atop);
    switch (d.finish) {
        case Finish::Crystal: {
            // Cut-gem facets: a lighter table in the middle and shaded bevels around it.
            float in = 24;
            // Outer corners sit 4 units in and inner ones 24, so a is (13, 10) and ia is (33, 30).
            // Each bevel joins two neighbouring outer corners to their inner partners; white on
            // the top and left, black on the right and bottom, puts the light at the upper left.
            Vec a{kX + 4, kY + 4}, b{kX + kSide - 4, kY + 4}, e{kX + kSide - 4, kY + kSide - 4}, f{kX + 4, kY + kSide - 4};
            Vec ia{kX + in, kY + in}, ib{kX + kSide - in, kY + in}, ie{kX + kSide - in, kY + kSide - in},
                if_{kX + in, kY + kSide - in};
            c.Polygon({a, b, ib, ia}, Rgba{1, 1, 1, 0.32f});
            c.Polygon({b, e, ie, ib}, Rgba{0, 0, 0, 0.12f});
            c.Polygon({e, f, if_, ie}, Rgba{0, 0, 0, 0.22f});
            c.Polygon({f, a, ia, if_}, Rgba{1, 1, 1, 0.16f});
            c.Polygon({ia, ib, ie, if_}, Paint::Linear(ia, Rgba{1, 1, 1, 0.18f}, ie, Rgba{1, 1, 1, 0.02f}));
            break;
        }
        case Finish::Pitch:
            // Stepping by 2 paints strips one, three and five of five. Each is 82 / 5 = 16.4 wide,
            // so they start at x = 9, 41.8 and 74.6.
            for (int i = 0; i < 5; i += 2)
                c.RoundRect(kX + i * kSide / 5, kY - 4, kSide / 5, kSide + 12, 0, Rgba{1, 1, 1, 0.13f});
            break;
        case Finish::Fire: {
            // Three tongues of flame licking up from the bottom edge.
            for (int k = 0; k < 3; ++k) {
                // The tongues stand at x = 25, 50 and 75; the middle one tops out at y = 24, the
                // others at 36.
                float cx = kX + 16 + k * 25, top = kY + 30 + (k == 1 ? -12 : 0);
                std::vector<Vec> flame;
                // Climbs the right edge from the bottom (t = 0) to the tip (t = 1). The half-width
                // is about 3.2 at the bottom, swells, then shrinks to about 0.2 at the tip.
                for (int i = 0; i <= 20; ++i) {
                    float t = i / 20.f;
                    float y = kY + kSide - t * (kY + kSide - top);
                    float wdt = 15 * std::sin(kPi * (1 - t) * 0.9f + 0.1f) * (1 - t * 0.85f);
                    flame.push_back({cx + wdt + 4 * std::sin(t * 7 + k), y});
                }
                // Comes back down the left edge so that the points form one loop. Width and sway
                // must match the first pass, or the two sides no longer share a centre line.
                for (int i = 20; i >= 0; --i) {
                    float t = i / 20.f;
                    float y = kY + kSide - t * (kY + kSide - top);
                    float wdt = 15 * std::sin(kPi * (1 - t) * 0.9f + 0.1f) * (1 - t * 0.85f);
                    flame.push_back({cx - wdt + 4 * std::sin(t * 7 + k), y});
                }
                c.Polygon(flame, Paint::Linear({cx, kY + kSide}, Hex(0xFFE14D, 0.95f), {cx, top}, Hex(0xFF7A00, 0.6f)));
            }
            break;
        }
        default: break;
    }
    // Pitch and Fire rows with a trim colour get the seam too, not just the stitched ones.
    if (d.trim.a > 0 || d.finish == Finish::Stitched) {
        // A cricket-ball seam: a rim band with two rows of stitches running round the face.
        float inset = 7;
        Vec half{kSide / 2 - inset, kSide / 2 - inset};
        // Taking the absolute distance minus 2.2 turns the outline into a band 4.4 wide. The
        // corner radius shrinks by the same inset, 19 to 12, which keeps the band's corners
        // concentric with the face's.
        c.Fill({kX, kY, kX + kSide, kY + kSide},
               [&](Vec p) { return std::abs(sdf::RoundBox(p, kCentre, half, kRadius - inset)) - 2.2f; }, d.trim);
        // Perimeter of the square without its rounding: half is 34 each way, so 272, and a stitch
        // about every 6 units gives n = 45. They are spaced evenly by angle, not by length.
        float per = 2 * (half.x + half.y) * 2;
        int n = static_cast<int>(per / 6);
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * i / n;
            Vec dir{std::cos(a), std::sin(a)};
            // Project the direction onto the rounded square by marching its distance field.
            float r = 0;
            // The distance is negative inside, so subtracting it moves outwards. Straight right,
            // the first step already covers the 34 units to the seam; diagonal rays need the
            // further steps.
            for (int it = 0; it < 6; ++it) r -= sdf::RoundBox(kCentre + dir * r, kCentre, half, kRadius - inset);
            Vec p = kCentre + dir * r;
            Vec tan{-dir.y, dir.x};
            // One row runs 4 units inside the seam and one 4 outside; moving the two ends in
            // opposite directions along dir slants each stitch.
            for (float side : {-4.f, 4.f}) {
                Vec q = p + dir * side;
                c.Line(q - tan * 1.2f + dir * 0.8f, q + tan * 1.2f - dir * 0.8f, 1.4f, Lighter(d.trim, 0.75f));
            }
        }
    }
    // Gloss along the top edge, as if lit from above.
    c.Ellipse({kX + kSide * 0.42f, kY + 13}, kSide * 0.34f, 8, Rgba{1, 1, 1, 0.28f}, 4);
    // Pips and the arrow are drawn after this returns, and the canvas would otherwise stay in
    // Atop.
    c.SetBlend(Blend::Over);
}

void DrawPip(Canvas& c, const DiceDesign& d, Vec p, float r, Rgba colour) {
    if (d.finish == Finish::Hearts) {
        auto pts = HeartPoints(p, r * 1.15f);
        // The darker heart sits 1 unit lower and goes first, so just its lower rim shows.
        c.Polygon(HeartPoints(p + Vec{0, 1}, r * 1.15f), Darker(d.face, 0.35f));
        c.Polygon(pts, colour);
        return;
    }
    // A recessed pip: a dark lip on top, the pip colour lit from below.
    c.Circle(p + Vec{0, -0.8f}, r + 0.6f, WithAlpha(Darker(d.face, 0.45f), 0.8f));
    c.Circle(p, r, Paint::Linear(p - Vec{0, r}, Darker(colour, 0.22f), p + Vec{0, r}, Lighter(colour, 0.1f)));
    if (d.finish == Finish::Fire) c.Ring(p, r, 1.2f, Hex(0x7A1200, 0.7f));
}

void DrawFace(Canvas& c, const DiceDesign& d, int face) {
    c.SetView(100, 100);
    DrawBody(c, d);
    for (Vec off : PipOffsets(face)) {
        bool bigOne = face == 1;
        // Of the plain designs in the table, just the white one passes the test below; yellow, for
        // one, fails on its low blue.
        Rgba colour = d.pip;
        // The classic red ace on the plain white die.
        if (bigOne && d.finish == Finish::Plain && d.face.r > 0.9f && d.face.b > 0.9f) colour = Hex(0xE0282E);
        DrawPip(c, d, kCentre + off, bigOne ? 12.f : 8.2f, colour);
    }
}

void DrawNeutral(Canvas& c) {
    c.SetView(100, 100);
    DiceDesign blank{"", Hex(0xF4F6FB), Hex(0), Finish::Plain};
    DrawBody(c, blank);
    // A die waiting to be rolled: a five in soft blue-grey pips, read as "roll" at a glance.
    for (Vec off : PipOffsets(5)) DrawPip(c, blank, kCentre + off, 8.2f, Hex(0x7F8FB3));
}

// Built once on first use and constant afterwards, so references to its elements stay valid. The
// name becomes part of the catalogue key, as in "Dice Red/3".
const std::vector<DiceDesign>& Designs() {
    static const std::vector<DiceDesign> designs = {
        {"Dice Default", Hex(0xFFFFFF), Hex(0x283350), Finish::Plain},
        {"Dice Red", Hex(0xE8343A), Hex(0xFFFFFF), Finish::Plain},
        {"Dice Yellow", Hex(0xFFD23F), Hex(0x6B3F00), Finish::Plain},
        {"Dice Green", Hex(0x2FBF63), Hex(0xFFFFFF), Finish::Plain},
        {"Dice Pink", Hex(0xFF78B4), Hex(0xFFFFFF), Finish::Hearts},
        {"Dice_Crystal_Blue", Hex(0x33A8FF), Hex(0xFFFFFF), Finish::Crystal},
        {"Dice_Crystal_Red", Hex(0xC2185B), Hex(0xFFFFFF), Finish::Crystal},
        {"Crick_Dice_Default", Hex(0xFFF6E0), Hex(0x3A2A1A), Finish::Stitched, Hex(0xC62828)},
        {"Crick_Dice_Red", Hex(0xB71C1C), Hex(0xFFFFFF), Finish::Stitched, Hex(0x7F0E0E)},
        {"Crick_Dice_Black", Hex(0x2A2D34), Hex(0xFFCA3A), Finish::Stitched, Hex(0xC9A227)},
        {"Crick_Dice_Green", Hex(0x2E9E48), Hex(0xFFFFFF), Finish::Pitch, Hex(0x1B5E20)},
        {"Crick_Dice_Blue", Hex(0x1F4FBF), Hex(0xFFFFFF), Finish::Stitched, Hex(0x0B2A75)},
        {"Crick_Dice_Cyan", Hex(0x2CD4E0), Hex(0x0B3550), Finish::Stitched, Hex(0x0E8A99)},
        {"Crick_Dice_Fire", Hex(0xE4381B), Hex(0xFFFFFF), Finish::Fire, Hex(0x8E1B00)},
    };
    return designs;
}

}  // namespace

void AddDice(ArtList& out) {
    for (const DiceDesign& d : Designs()) {
        for (int face = 1; face <= 6; ++face) {
            // The design is captured by reference because it lives in the static table; face is
            // copied because the loop variable is gone by the time the callback runs.
            out.push_back({std::string(d.name) + "/" + std::to_string(face), 160, 160,
                           [&d, face](Canvas& c) { DrawFace(c, d, face); }});
        }
    }
    out.push_back({"dice/neutral", 160, 160, DrawNeutral});
}

}  // namespace art::detail
