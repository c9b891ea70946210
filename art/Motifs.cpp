/*
 * Paints small pictures by stacking filled shapes back to front, so later shapes cover earlier
 * ones and the order of the calls is part of each picture. A function builds a Frame from its
 * position, size and sometimes angle, then describes its shapes in unit coordinates where negative
 * y is up. Poly carries corner points out to the view, while Local carries each sampled point back
 * into unit coordinates to measure it against a distance function. Simple circles and lines go
 * straight to the canvas, with their lengths multiplied by size by hand. Clipping is done with
 * std::max of two signed distances, which keeps only the area inside both.
 */
#include "art/Motifs.h"

#include "art/Palette.h"

namespace art::motif {
namespace {

// A motif's own frame: unit coordinates (about -0.5..0.5) turned and scaled into the view.
struct Frame {
    Vec at;
    float size;
    float angle = 0;
    // L undoes W: it removes the offset, then the turn, then the scale, so size must not be zero.
    // With at (50, 50), size 56 and no angle, W takes (0.5, 0) to (78, 50) and L takes that back.
    Vec L(Vec p) const { return Rotate(p - at, -angle) * (1 / size); }
    Vec W(Vec q) const { return at + Rotate(q * size, angle); }
    // The default reach of 0.75 is more than 0.707, the distance from the middle of the unit
    // square to its corner, so a turned motif still fits the box.
    Box B(float extent = 0.75f) const { return Around(at, size * extent); }
};

// The shape function sd is written in unit coordinates, but feather is in view units.
template <class F>
void Local(Canvas& c, const Frame& f, F sd, const Paint& paint, float feather = 0) {
    // Scaling the result by size turns a unit distance back into a view distance; without it edge
    // softness would vary with the motif's size. At size 56 a distance of 0.02 becomes 1.12.
    c.Fill(f.B(), [&](Vec p) { return sd(f.L(p)) * f.size; }, paint, feather);
}

// The points are taken by value because they are converted in place; Crown passes the same list
// twice and needs it unchanged. The rounding is in unit coordinates too.
void Poly(Canvas& c, const Frame& f, std::vector<Vec> pts, const Paint& paint, float round = 0) {
    for (Vec& p : pts) p = f.W(p);
    c.Polygon(pts, paint, round * f.size);
}

// Both ends go through the frame, so the gradient follows the motif's own vertical axis.
Paint Vertical(const Frame& f, float y0, Rgba top, float y1, Rgba bottom) {
    return Paint::Linear(f.W({0, y0}), top, f.W({0, y1}), bottom);
}

}  // namespace

void Crown(Canvas& c, Vec at, float size, Rgba metal, Rgba jewel) {
    Frame f{at, size};
    std::vector<Vec> body{{-0.42f, 0.16f}, {-0.46f, -0.26f}, {-0.2f, -0.04f}, {0, -0.36f},
                          {0.2f, -0.04f},  {0.46f, -0.26f},  {0.42f, 0.16f}};
    // The dark pass has the larger rounding and must come first, or it would cover the shaded one.
    Poly(c, f, body, Darker(metal, 0.45f), 0.05f);
    Poly(c, f, body, Vertical(f, -0.36f, Lighter(metal, 0.35f), 0.2f, metal), 0.02f);
    // The corner comes from the frame but width and height are only scaled, which works because
    // this frame has no angle. Starting at -0.44 with width 0.88 centres the band on x = 0.
    c.RoundRect(f.W({-0.44f, 0.1f}).x, f.W({0, 0.1f}).y, 0.88f * size, 0.2f * size, 0.05f * size,
                Vertical(f, 0.1f, Lighter(metal, 0.2f), 0.3f, Darker(metal, 0.2f)));
    for (Vec tip : {Vec{-0.46f, -0.27f}, Vec{0, -0.38f}, Vec{0.46f, -0.27f}})
        c.Circle(f.W(tip), 0.065f * size, Lighter(metal, 0.3f));
    // The middle stone is larger and takes the jewel colour; the outer two keep a fixed blue. The
    // white glint is shifted up and left by the same amount on all three.
    for (int i = -1; i <= 1; ++i) {
        Vec p = f.W({i * 0.26f, 0.2f});
        c.Circle(p, (i == 0 ? 0.075f : 0.055f) * size, i == 0 ? jewel : Hex(0x2EC4F0));
        c.Circle(p - Vec{0.02f * size, 0.02f * size}, 0.02f * size, Rgba{1, 1, 1, 0.8f});
    }
}

// At angle 0 the nose points up. The body ellipse runs from y = -0.42 to 0.30 and the flame starts
// at 0.17, which is the overlap the body hides.
void Rocket(Canvas& c, Vec at, float size, float angle, Rgba body, Rgba accent) {
    Frame f{at, size, angle};
    // Flame first, so the body covers its root.
    Local(c, f, [](Vec q) { return sdf::Ellipse(q, {0, 0.34f}, 0.11f, 0.17f); }, Hex(0xFF7A1A));
    Local(c, f, [](Vec q) { return sdf::Ellipse(q, {0, 0.3f}, 0.06f, 0.1f); }, Hex(0xFFE45C));
    Poly(c, f, {{-0.14f, 0.05f}, {-0.3f, 0.28f}, {-0.12f, 0.22f}}, accent, 0.02f);
    Poly(c, f, {{0.14f, 0.05f}, {0.3f, 0.28f}, {0.12f, 0.22f}}, accent, 0.02f);
    // The gradient ends are frame points, so the light side stays with the same flank when the
    // rocket turns.
    Local(c, f, [](Vec q) { return sdf::Ellipse(q, {0, -0.06f}, 0.15f, 0.36f); },
          Paint::Linear(f.W({-0.15f, 0}), Lighter(body, 0.3f), f.W({0.15f, 0}), Darker(body, 0.25f)));
    // Nose cone in the accent colour: the body clipped above a line.
    Local(c, f, [](Vec q) { return std::max(sdf::Ellipse(q, {0, -0.06f}, 0.15f, 0.36f), q.y + 0.25f); }, accent);
    Local(c, f, [](Vec q) { return sdf::Circle(q, {0, -0.07f}, 0.085f); }, Hex(0xFFFFFF));
    Local(c, f, [](Vec q) { return sdf::Circle(q, {0, -0.07f}, 0.06f); },
          Paint::Linear(f.W({0, -0.13f}), Hex(0x8FE3FF), f.W({0, -0.01f}), Hex(0x1F6FD1)));
    // The tail band is the same ellipse cut the other way: 0.14 - q.y is negative only below y =
    // 0.14. If the body ellipse changes, the nose and this band must change with it.
    Local(c, f, [](Vec q) { return std::max(sdf::Ellipse(q, {0, -0.06f}, 0.15f, 0.36f), 0.14f - q.y); },
          Darker(accent, 0.15f));
}

void Car(Canvas& c, Vec at, float size, Rgba body, bool racing) {
    Frame f{at, size};
    Rgba glass = Hex(0xBDEBFF);
    if (racing) {
        // In both variants the cabin comes before the body, whose top edge lies slightly above the
        // cabin's base at y = -0.02 and so hides the join.
        Poly(c, f, {{-0.2f, -0.02f}, {-0.08f, -0.18f}, {0.12f, -0.18f}, {0.28f, -0.02f}}, Darker(body, 0.25f), 0.04f);
        Poly(c, f, {{-0.1f, -0.03f}, {-0.04f, -0.13f}, {0.1f, -0.13f}, {0.19f, -0.03f}}, glass, 0.02f);
        Poly(c, f, {{-0.5f, 0.2f}, {-0.5f, -0.02f}, {0.38f, -0.04f}, {0.52f, 0.1f}, {0.5f, 0.2f}},
             Vertical(f, -0.05f, Lighter(body, 0.25f), 0.2f, Darker(body, 0.15f)), 0.05f);
        Poly(c, f, {{-0.55f, -0.12f}, {-0.42f, -0.12f}, {-0.42f, 0.0f}, {-0.52f, 0.0f}}, Darker(body, 0.4f), 0.02f);
        c.Circle(f.W({0.02f, 0.08f}), 0.08f * size, Hex(0xFFFFFF));
        c.RoundRect(f.W({-0.5f, 0.04f}).x, f.W({0, 0.04f}).y, 0.38f * size, 0.05f * size, 0.02f * size, Hex(0xFFFFFF));
    } else {
        Poly(c, f, {{-0.27f, -0.02f}, {-0.15f, -0.25f}, {0.14f, -0.25f}, {0.28f, -0.02f}}, Darker(body, 0.2f), 0.04f);
        Poly(c, f, {{-0.2f, -0.04f}, {-0.12f, -0.19f}, {-0.02f, -0.19f}, {-0.02f, -0.04f}}, glass, 0.02f);
        Poly(c, f, {{0.03f, -0.04f}, {0.03f, -0.19f}, {0.12f, -0.19f}, {0.21f, -0.04f}}, glass, 0.02f);
        Local(c, f, [](Vec q) { return sdf::RoundBox(q, {0, 0.08f}, {0.46f, 0.12f}, 0.09f); },
              Vertical(f, -0.04f, Lighter(body, 0.25f), 0.2f, Darker(body, 0.15f)));
        c.Circle(f.W({0.42f, 0.03f}), 0.04f * size, Hex(0xFFE66B));
        c.Circle(f.W({-0.43f, 0.03f}), 0.03f * size, Hex(0xFF5252));
    }
    // Wheels are shared by both variants and come last: they span y = 0.09 to 0.33, so their upper
    // part overlaps the body.
    for (float x : {-0.27f, 0.27f}) {
        c.Circle(f.W({x, 0.21f}), 0.12f * size, Hex(0x22252B));
        c.Circle(f.W({x, 0.21f}), 0.055f * size, Hex(0xC9D1DC));
    }
}

// The sky colour affects only the night picture, where it shapes the moon.
void Pyramids(Canvas& c, Vec at, float size, Rgba stone, Rgba sky, bool night) {
    Frame f{at, size};
    (void)sky;
    if (night) {
        c.Circle(f.W({0.25f, -0.28f}), 0.12f * size, Hex(0xFFF4C2));
        // Covering part of the moon with a sky-coloured disc leaves a crescent. The disc reaches
        // about 0.05 past the moon's edge, so sky has to match the background or the disc shows.
        c.Circle(f.W({0.31f, -0.32f}), 0.1f * size, sky);
        for (Vec s : {Vec{-0.3f, -0.3f}, Vec{-0.1f, -0.4f}, Vec{0.05f, -0.22f}})
            c.Polygon(StarPoints(f.W(s), 0.04f * size, 0.015f * size, 4), Hex(0xFFFFFF));
    } else {
        c.Circle(f.W({0.24f, -0.26f}), 0.16f * size, Hex(0xFFE082, 0.5f), 0.06f * size);
        c.Circle(f.W({0.24f, -0.26f}), 0.11f * size, Hex(0xFFD54F));
    }
    // The base is split at a quarter of the half-width right of centre, giving a wide lit face and
    // a narrow shaded one. For cx 0.2 and w 0.3 the base runs from -0.1 to 0.5 and splits at
    // 0.275.
    auto pyramid = [&](float cx, float base, float h, float w) {
        Vec apex = f.W({cx, base - h}), l = f.W({cx - w, base}), r = f.W({cx + w, base}), m = f.W({cx + w * 0.25f, base});
        c.Polygon({apex, l, m}, Lighter(stone, 0.15f));
        c.Polygon({apex, m, r}, Darker(stone, 0.25f));
    };
    // The smaller pyramid goes first because the larger one, reaching x = 0.22, stands in front of
    // it.
    pyramid(0.2f, 0.28f, 0.34f, 0.3f);
    pyramid(-0.16f, 0.3f, 0.5f, 0.38f);
    // The ground comes last to cover the flat bases at y = 0.28 and 0.30.
    Local(c, f, [](Vec q) { return sdf::Ellipse(q, {0, 0.32f}, 0.5f, 0.08f); }, Darker(stone, 0.1f));
}

// At angle 0 the point faces right, along positive x.
void Pencil(Canvas& c, Vec at, float size, float angle, Rgba body) {
    Frame f{at, size, angle};
    Poly(c, f, {{0.2f, -0.09f}, {0.44f, 0}, {0.2f, 0.09f}}, Hex(0xF5D6A8));
    // The lead shares the tip's slope: at x = 0.36 the wood is 0.09 * 0.08 / 0.24 = 0.03 either
    // side. Moving one triangle's corners means recomputing the other's.
    Poly(c, f, {{0.36f, -0.03f}, {0.44f, 0}, {0.36f, 0.03f}}, Hex(0x3A3A44));
    // The shaft ends at x = 0.21, just over the wood's base at 0.2, so no gap opens between them.
    Local(c, f, [](Vec q) { return sdf::RoundBox(q, {-0.08f, 0}, {0.29f, 0.09f}, 0.01f); },
          Paint::Linear(f.W({0, -0.09f}), Lighter(body, 0.3f), f.W({0, 0.09f}), Darker(body, 0.2f)));
    Local(c, f, [](Vec q) { return sdf::RoundBox(q, {-0.08f, 0}, {0.29f, 0.02f}, 0.01f); }, Darker(body, 0.15f));
    Local(c, f, [](Vec q) { return sdf::RoundBox(q, {-0.4f, 0}, {0.04f, 0.095f}, 0.01f); }, Hex(0xB8C2CF));
    Local(c, f, [](Vec q) { return sdf::RoundBox(q, {-0.48f, 0}, {0.05f, 0.09f}, 0.05f); }, Hex(0xFF8FA3));
}

void FountainPen(Canvas& c, Vec at, float size, float angle, Rgba barrel, Rgba nib) {
    Frame f{at, size, angle};
    Poly(c, f, {{0.08f, -0.1f}, {0.48f, 0}, {0.08f, 0.1f}}, nib, 0.01f);
    Local(c, f, [](Vec q) { return sdf::Capsule(q, {0.2f, 0}, {0.46f, 0}, 0.006f); }, Darker(nib, 0.5f));
    c.Circle(f.W({0.2f, 0}), 0.025f * size, Darker(nib, 0.5f));
    // The capsule's round end reaches 0.04 + 0.11 = 0.15, covering the root of the nib at 0.08, so
    // the barrel has to follow the nib.
    Local(c, f, [](Vec q) { return sdf::Capsule(q, {-0.4f, 0}, {0.04f, 0}, 0.11f); },
          Paint::Linear(f.W({0, -0.11f}), Lighter(barrel, 0.35f), f.W({0, 0.11f}), Darker(barrel, 0.3f)));
    Local(c, f, [](Vec q) { return sdf::RoundBox(q, {-0.06f, 0}, {0.03f, 0.115f}, 0.01f); }, nib);
    // This bar lies beside the barrel: its inner edge at y = -0.105 just overlaps the barrel's
    // edge at -0.11.
    Local(c, f, [](Vec q) { return sdf::Capsule(q, {-0.36f, -0.13f}, {-0.14f, -0.13f}, 0.025f); }, nib);
}

void Sailboat(Canvas& c, Vec at, float size, Rgba hull, Rgba sail) {
    Frame f{at, size};
    Poly(c, f, {{-0.02f, -0.42f}, {-0.02f, 0.12f}, {-0.36f, 0.12f}}, sail, 0.015f);
    Poly(c, f, {{0.03f, -0.34f}, {0.03f, 0.12f}, {0.3f, 0.12f}}, Darker(sail, 0.08f), 0.015f);
    // The mast fills the gap between the two sails, which end at x = -0.02 and 0.03.
    Local(c, f, [](Vec q) { return sdf::Capsule(q, {0.005f, -0.44f}, {0.005f, 0.14f}, 0.018f); }, Hex(0x6D4C41));
    Poly(c, f, {{-0.42f, 0.16f}, {0.42f, 0.16f}, {0.3f, 0.32f}, {-0.3f, 0.32f}},
         Vertical(f, 0.16f, Lighter(hull, 0.2f), 0.32f, Darker(hull, 0.2f)), 0.02f);
    Poly(c, f, {{0.04f, -0.46f}, {0.2f, -0.41f}, {0.04f, -0.36f}}, Hex(0xFFC928));
    // Two rows of waves along the bottom.
    for (int row = 0; row < 2; ++row) {
        std::vector<Vec> wave;
        // Thirty steps give 31 points from x = -0.5 to 0.5. The factor 22 makes about three and a
        // half waves, and the row term shifts the second row so that crests don't line up.
        for (int i = 0; i <= 30; ++i) {
            float x = -0.5f + i / 30.f;
            wave.push_back(f.W({x, 0.36f + row * 0.09f + 0.025f * std::sin(x * 22 + row * 2)}));
        }
        c.Polyline(wave, 0.05f * size, row == 0 ? Hex(0xE3F6FF) : Hex(0xA8DEFF));
    }
}

void Mushroom(Canvas& c, Vec at, float size, Rgba cap) {
    Frame f{at, size};
    Local(c, f, [](Vec q) { return sdf::RoundBox(q, {0, 0.2f}, {0.13f, 0.2f}, 0.1f); },
          Paint::Linear(f.W({-0.13f, 0}), Hex(0xFFF8E7), f.W({0.13f, 0}), Hex(0xE6D5B8)));
    // The ellipse is centred on the cut at y = 0.06, so exactly its upper half remains.
    auto capSdf = [](Vec q) { return std::max(sdf::Ellipse(q, {0, 0.06f}, 0.44f, 0.42f), q.y - 0.06f); };
    // Sampling with an offset of -0.015 moves the dark copy up by that much, leaving a thin dark
    // edge along the top once the cap is painted over it.
    Local(c, f, [&](Vec q) { return capSdf(q - Vec{0, -0.015f}); }, Darker(cap, 0.4f));
    Local(c, f, capSdf, Paint::Radial(f.W({-0.12f, -0.22f}), 0.5f * size, Lighter(cap, 0.25f), Darker(cap, 0.1f)));
    // Spots are clipped to the cap. The one at (-0.33, 0.02) would otherwise hang down to y =
    // 0.085, below the cap's edge at 0.06.
    for (Vec s : {Vec{-0.2f, -0.12f}, Vec{0.06f, -0.24f}, Vec{0.26f, -0.06f}, Vec{-0.02f, -0.04f}, Vec{-0.33f, 0.02f}})
        Local(c, f, [&](Vec q) { return std::max(sdf::Circle(q, s, 0.065f), capSdf(q)); }, Hex(0xFFFFFF));
}

void Snowflake(Canvas& c, Vec at, float size, Rgba colour) {
    Frame f{at, size};
    // Six arms, 60 degrees apart, start straight up. Each has two pairs of twigs at 45 degrees,
    // since a twig goes equally far along and sideways: the one at 0.2 ends at 0.32 along and 0.12
    // out. Width is expected in view units.
    auto arms = [&](float width, const Paint& paint) {
        for (int i = 0; i < 6; ++i) {
            float a = i * kPi / 3 - kPi / 2;
            Vec dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
            c.Line(f.W({0, 0}), f.W(dir * 0.42f), width, paint);
            for (float t : {0.2f, 0.32f}) {
                float len = t < 0.25f ? 0.12f : 0.08f;
                c.Line(f.W(dir * t), f.W(dir * (t + len) + side * len), width, paint);
                c.Line(f.W(dir * t), f.W(dir * (t + len) - side * len), width, paint);
            }
        }
    };
    // The wider translucent pass goes underneath to outline the flake against a pale background.
    arms(0.11f * size, Hex(0x4FA3D9, 0.6f));
    arms(0.06f * size, colour);
    c.Polygon(RegularPolygon(f.W({0, 0}), 0.08f * size, 6), colour);
}

void IceCube(Canvas& c, Vec at, float size) {
    // Each cube is finished before the next, so the larger, lower right one covers part of the
    // first. Offsets use the full size, not the cube's own reduced size.
    for (int k = 0; k < 2; ++k) {
        Frame f{at + Vec{(k == 0 ? -0.12f : 0.1f) * size, (k == 0 ? -0.1f : 0.1f) * size}, size * (k == 0 ? 0.7f : 0.85f),
                k == 0 ? -0.3f : 0.25f};
        auto cube = [](Vec q) { return sdf::RoundBox(q, {0, 0}, {0.3f, 0.3f}, 0.08f); };
        Local(c, f, cube, Paint::Linear(f.W({-0.3f, -0.3f}), Hex(0xE8FBFF, 0.95f), f.W({0.3f, 0.3f}), Hex(0x6CCFF0, 0.9f)));
        // Adding 0.03 and taking the absolute value makes a line inside the edge, from 0.015 to
        // 0.045 deep.
        Local(c, f, [&](Vec q) { return std::abs(cube(q) + 0.03f) - 0.015f; }, Hex(0xFFFFFF, 0.8f));
        Poly(c, f, {{-0.2f, -0.2f}, {0.05f, -0.2f}, {-0.2f, 0.05f}}, Hex(0xFFFFFF, 0.55f), 0.02f);
    }
}

void Egg(Canvas& c, Vec at, float size, Rgba shell, Rgba fleck) {
    Frame f{at, size};
    std::vector<Vec> egg;
    for (int i = 0; i < 48; ++i) {
        float t = 2 * kPi * i / 48;
        float y = -std::cos(t) * 0.42f;
        // The width factor goes from 0.82 at the top to 1.18 at the bottom, which makes the
        // ellipse egg-shaped.
        float x = std::sin(t) * 0.3f * (1 + 0.18f * y / 0.42f);
        egg.push_back(f.W({x, y + 0.02f}));
    }
    // These points are already in view coordinates, so the distance needs no scaling and goes to
    // Fill directly instead of through Local.
    auto eggSdf = [&](Vec p) { return sdf::Polygon(p, egg); };
    c.Fill(f.B(), eggSdf, Paint::Radial(f.W({-0.1f, -0.15f}), 0.55f * size, Lighter(shell, 0.5f), Darker(shell, 0.15f)));
    for (Vec s : {Vec{-0.12f, -0.2f}, Vec{0.1f, -0.08f}, Vec{-0.05f, 0.1f}, Vec{0.16f, 0.2f}, Vec{-0.17f, 0.24f},
                  Vec{0.04f, -0.3f}, Vec{0.2f, -0.2f}, Vec{-0.2f, 0.0f}})
        c.Fill(f.B(), [&](Vec p) { return std::max(sdf::Circle(p, f.W(s), 0.03f * size), eggSdf(p)); }, fleck);
}

void Pearl(Canvas& c, Vec at, float size, Rgba shell) {
    Frame f{at, size};
    // A scallop fanning up behind the pearl.
    std::vector<Vec> fan{f.W({0, 0.34f})};
    for (int i = 0; i <= 24; ++i) {
        float a = kPi * (1.1f + 0.8f * i / 24.f);
        // The cosine repeats every 4.8 steps, giving five ripples over 24 steps, with the radius
        // between 0.43 and 0.49.
        float r = 0.46f + 0.03f * std::cos(i * kPi / 2.4f);
        fan.push_back(f.W(Vec{std::cos(a), std::sin(a)} * r + Vec{0, 0.34f}));
    }
    c.Polygon(fan, Paint::Linear(f.W({0, -0.15f}), Lighter(shell, 0.3f), f.W({0, 0.34f}), Darker(shell, 0.2f)));
    // Starting at 1 and stopping before 6 leaves out the fan's straight sides. The ribs end at
    // 0.42, just short of the rim's lowest dips.
    for (int i = 1; i < 6; ++i) {
        float a = kPi * (1.1f + 0.8f * i / 6.f);
        c.Line(f.W({0, 0.34f}), f.W(Vec{std::cos(a), std::sin(a)} * 0.42f + Vec{0, 0.34f}), 0.025f * size, Darker(shell, 0.25f));
    }
    Vec pc = f.W({0, 0.12f});
    c.Circle(pc + Vec{0, 0.03f * size}, 0.22f * size, Rgba{0, 0, 0, 0.25f}, 0.05f * size);
    c.Circle(pc, 0.21f * size, Paint::Radial(pc - Vec{0.07f * size, 0.08f * size}, 0.28f * size, Hex(0xFFFFFF), Hex(0xD9D4F0)));
    c.Circle(pc - Vec{0.07f * size, 0.08f * size}, 0.05f * size, Hex(0xFFFFFF));
}

void CricketBall(Canvas& c, Vec at, float size, Rgba leather) {
    Frame f{at, size};
    float r = 0.44f;
    c.Circle(at, r * size, Paint::Radial(f.W({-0.15f, -0.18f}), 0.7f * size, Lighter(leather, 0.3f), Darker(leather, 0.35f)));
    // The seam: a gentle curve across the ball with stitches either side.
    Vec centre = f.W({-0.9f, 0});
    float seamR = 0.95f * size;
    auto onBall = [&](Vec p) { return sdf::Circle(p, at, r * size); };
    c.Fill(f.B(), [&](Vec p) { return std::max(std::abs(Length(p - centre) - seamR) - 0.035f * size, onBall(p)); },
           Darker(leather, 0.3f));
    // Thirteen angles with two offsets give 26 stitches. They aren't clipped, so a wider range
    // would run off the ball: at i = 6 the outer centre is already about 0.42 from the middle,
    // against a radius of 0.44.
    for (int i = -6; i <= 6; ++i) {
        float a = i * 0.07f;
        Vec dir{std::cos(a), std::sin(a)};
        for (float off : {-0.07f, 0.07f}) {
            Vec p = centre + dir * (seamR + off * size);
            Vec tan{-dir.y, dir.x};
            c.Line(p - tan * (0.025f * size), p + tan * (0.025f * size) + dir * (0.02f * size), 0.022f * size, Hex(0xFFF3E0));
        }
    }
    c.Ellipse(f.W({-0.14f, -0.22f}), 0.14f * size, 0.07f * size, Rgba{1, 1, 1, 0.35f}, 0.04f * size);
}

void Coin(Canvas& c, Vec at, float size) {
    Frame f{at, size};
    float r = 0.46f * size;
    // A darker disc slightly lower shows as the coin's thickness; the star below uses the same
    // trick with a smaller shift.
    c.Circle(at + Vec{0, 0.05f * size}, r, Hex(0xB7791F));
    c.Circle(at, r, Paint::Linear(f.W({0, -0.46f}), Hex(0xFFE680), f.W({0, 0.46f}), Hex(0xF0A500)));
    c.Ring(at, r * 0.78f, 0.05f * size, Hex(0xD48A00));
    c.Polygon(StarPoints(at + Vec{0, 0.015f * size}, 0.24f * size, 0.11f * size), Hex(0xC77800), 0.02f * size);
    c.Polygon(StarPoints(at, 0.24f * size, 0.11f * size), Hex(0xFFF2B0), 0.02f * size);
    c.Ellipse(f.W({-0.16f, -0.26f}), 0.12f * size, 0.05f * size, Rgba{1, 1, 1, 0.5f}, 0.03f * size);
}

void Padlock(Canvas& c, Vec at, float size, Rgba body) {
    Frame f{at, size};
    // With y pointing down, angles from pi to 2 pi trace the upper half circle. The two legs
    // continue from its ends into the body, which is painted later and hides their lower ends.
    c.Arc(f.W({0, -0.08f}), 0.2f * size, 0.09f * size, kPi, 2 * kPi, Hex(0xAEB8C6));
    c.Line(f.W({-0.2f, -0.08f}), f.W({-0.2f, 0.02f}), 0.09f * size, Hex(0xAEB8C6));
    c.Line(f.W({0.2f, -0.08f}), f.W({0.2f, 0.02f}), 0.09f * size, Hex(0xAEB8C6));
    Local(c, f, [](Vec q) { return sdf::RoundBox(q, {0, 0.2f}, {0.32f, 0.24f}, 0.08f); },
          Vertical(f, -0.04f, Lighter(body, 0.3f), 0.44f, Darker(body, 0.15f)));
    c.Circle(f.W({0, 0.15f}), 0.07f * size, Darker(body, 0.55f));
    Local(c, f, [](Vec q) { return sdf::Capsule(q, {0, 0.15f}, {0, 0.3f}, 0.03f); }, Darker(body, 0.55f));
}

}  // namespace art::motif
