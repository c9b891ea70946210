#include <cmath>
#include <string>
#include <vector>

#include "art/ArtCatalog.h"
#include "art/Glyphs.h"
#include "art/Palette.h"

namespace art::detail {
namespace {

enum class Pattern { BellyStripe, Spots, Bands, Diamonds, ThinBands, Blotches, Chevrons, Rings, Python };

struct SnakeLook {
    Rgba body, mark;
    Pattern pattern;
    float bend;   // sideways bulge of the whole body (-1 left .. 1 right); the two-part snakes bend hard
    float waves;  // wiggles per 100 units of length
};

float Frac(float v) { return v - std::floor(v); }

// Picks the colour at one point of the skin: t runs from 0 at the neck to 1 at the tail, u from -1
// to 1 across the body. With len 368 the pattern repeats about 26 times; a test on f alone makes
// bands, and one on the absolute value of u mirrors the two sides.
Rgba Marking(const SnakeLook& s, float t, float u, float len) {
    float n = t * len / 14;  // pattern repeats every 14 units along the body
    float f = Frac(n);
    switch (s.pattern) {
        case Pattern::BellyStripe: return std::abs(u) < 0.3f ? s.mark : s.body;
        case Pattern::Spots: return Length({(f - 0.5f) * 2.2f, (std::abs(u) - 0.45f) * 2.4f}) < 0.5f ? s.mark : s.body;
        case Pattern::Bands: return f < 0.35f ? s.mark : s.body;
        case Pattern::Diamonds: return std::abs(f - 0.5f) * 2 + std::abs(u) < 0.7f ? s.mark : s.body;
        case Pattern::ThinBands: return f < 0.16f || (f > 0.5f && f < 0.58f) ? s.mark : s.body;
        case Pattern::Blotches: {
            // Halving n gives a 28 unit repeat, and the half-cycle shift for u > 0 puts the
            // blotches of one side between those of the other.
            float g = Frac(n * 0.5f + (u > 0 ? 0.5f : 0));
            return g < 0.3f && std::abs(u) > 0.2f ? s.mark : s.body;
        }
        case Pattern::Chevrons: return Frac(n + std::abs(u) * 0.5f) < 0.3f ? s.mark : s.body;
        case Pattern::Rings: return f < 0.22f ? s.mark : (f < 0.3f ? Lighter(s.body, 0.5f) : s.body);
        case Pattern::Python: {
            float g = Frac(n * 0.7f + u * 0.6f);
            return g < 0.28f ? s.mark : (g < 0.38f ? Darker(s.mark, 0.4f) : s.body);
        }
    }
    return s.body;
}

void DrawSnake(Canvas& c, const SnakeLook& s) {
    const float vw = 100, vh = 100.f * c.H() / c.W();
    c.SetView(vw, vh);
    const float top = 28, bottom = vh - 4, len = bottom - top;
    const bool twoPart = s.bend != 0;
    const float girth = twoPart ? 13.f : 11.f;
    std::vector<Vec> pts;
    std::vector<float> rad;
    // Samples lie about 2 units apart, with at least 41 of them so that short bodies still bend
    // smoothly. pts and rad must stay the same length, one radius per point.
    const int n = std::max(40, static_cast<int>(len / 2));
    for (int i = 0; i <= n; ++i) {
        float t = static_cast<float>(i) / n;
        // Wiggle little at the neck, most mid-body, and keep a curl in the tail.
        float amp = (twoPart ? 10 : 20) * (0.3f + 0.7f * std::pow(std::max(0.f, std::sin(kPi * std::min(t * 1.15f, 1.f))), 0.7f));
        float bulge = s.bend * 26 * std::sin(kPi * t);
        // Bulge and wiggle are both zero at t = 0, so the neck, and the head set on it, stay at x
        // = 50.
        float x = 50 + bulge + amp * std::sin(2 * kPi * s.waves * len / 100 * t);
        pts.push_back({x, top + t * len});
        float r = t < 0.08f ? girth + (0.08f - t) * 20 : girth * std::pow(1 - (t - 0.08f) / 0.92f, 0.65f) + 1.2f;
        rad.push_back(r);
    }
    std::vector<Vec> shadowPts;
    for (Vec p : pts) shadowPts.push_back(p + Vec{3, 4});
    c.Tube(shadowPts, rad, [](float, float) { return Rgba{0.05f, 0.05f, 0.1f, 0.22f}; });
    c.Tube(pts, rad, [&](float t, float u) {
        Rgba col = Marking(s, t, u, len);
        float shade = 1 - 0.45f * u * u;
        // The weight of the body colour falls from 1 at the centreline to about 0.65 at the edges,
        // which makes the flat tube look round.
        col = Mix(Rgba{0, 0, 0, 1}, col, std::clamp(shade, 0.f, 1.f) * 0.35f + 0.65f * (1 - 0.3f * u * u));
        float gloss = std::exp(-((u + 0.4f) * (u + 0.4f)) / 0.04f) * 0.35f;
        col = Lighter(col, gloss);
        if (std::abs(u) > 0.88f) col = Darker(col, 0.35f);
        return col;
    });
    // Head: a rounded wedge above the neck, with eyes and a forked tongue.
    Vec h{pts[0].x, top - 4};
    // Points from the body out through the head. Looking four samples back gives a steadier
    // direction than the very next one, and the floor on the length avoids a division by zero.
    Vec dir = pts[0] - pts[std::min<std::size_t>(4, pts.size() - 1)];
    dir = dir * (1 / std::max(Length(dir), 1e-3f));
    // 19 units reach past the head, which is drawn later and covers the tongue's root. With dir
    // straight up the fork is at y = 5 and its tips at y = 0, so top = 28 leaves just enough room.
    Vec fork = h + dir * 19;
    c.Polyline({h, fork, fork + Vec{-4, -5}}, 2.2f, Hex(0xE8233B));
    c.Line(fork, fork + Vec{4, -5}, 2.2f, Hex(0xE8233B));
    c.Ellipse(h + Vec{2, 3}, 15, 14, Rgba{0, 0, 0, 0.2f}, 3);
    c.Ellipse(h, 15, 13.5f, Paint::Radial(h - Vec{5, 6}, 22, Lighter(s.body, 0.3f), Darker(s.body, 0.2f)));
    c.Ellipse(h + Vec{0, -7}, 6, 3, Darker(s.body, 0.3f));
    for (float side : {-1.f, 1.f}) {
        Vec e = h + Vec{side * 8, 1};
        c.Circle(e, 5.2f, Hex(0xFFFFFF));
        c.Ellipse(e + Vec{0, 0.5f}, 1.8f, 3.6f, Hex(0x1B1B1B));
        c.Circle(e + Vec{-1, -1.5f}, 1, Hex(0xFFFFFF));
        c.Circle(h + Vec{side * 3, -9}, 1, Darker(s.body, 0.6f));
    }
}

void DrawLadder(Canvas& c, int kind) {
    const float vh = 100.f * c.H() / c.W();
    c.SetView(100, vh);
    Rgba wood = kind == 1 ? Hex(0xB5773B) : kind == 2 ? Hex(0x8DBF4A) : Hex(0xF2B51F);
    const float rail = 13, left = 12, right = 88 - rail;
    const float step = 26;
    // A 110 by 600 canvas gives vh of about 545 and 20 rungs; gap then spreads them evenly, about
    // 26.5 apart, instead of leaving a remainder at one end.
    int rungs = std::max(2, static_cast<int>((vh - 16) / step));
    float gap = (vh - 16) / rungs;
    auto rungAt = [&](int i) { return 8 + gap * (i + 0.5f); };
    // The shadows all go down in the first pass, so none ends up on top of the wood. Rails follow
    // rungs in each pass and hide the rung ends.
    for (int pass = 0; pass < 2; ++pass) {
        Vec off = pass == 0 ? Vec{3, 4} : Vec{0, 0};
        Rgba shade = Rgba{0.05f, 0.05f, 0.1f, 0.25f};
        for (int i = 0; i < rungs; ++i) {
            float y = rungAt(i) + off.y;
            Paint p = pass == 0 ? Paint(shade) : Paint::Linear({0, y - 5}, Lighter(wood, 0.25f), {0, y + 5}, Darker(wood, 0.25f));
            c.RoundRect(left + 4 + off.x, y - 5, right - left, 10, 4, p);
        }
        for (float x : {left, right}) {
            Paint p = pass == 0 ? Paint(shade)
                                : Paint::Linear({x, 0}, Lighter(wood, 0.3f), {x + rail, 0}, Darker(wood, 0.3f));
            c.RoundRect(x + off.x, 2 + off.y, rail, vh - 4, 5, p);
        }
    }
    if (kind == 2) {
        // Bamboo knots along the rails.
        for (float y = 20; y < vh - 6; y += 22)
            for (float x : {left, right}) c.RoundRect(x - 1, y, rail + 2, 3, 1.5f, Darker(wood, 0.35f));
    }
    if (kind == 3) {
        for (float x : {left, right}) c.RoundRect(x + 2, 6, 2.5f, vh - 12, 1.2f, Rgba{1, 1, 1, 0.55f});
    }
}

void DrawSlide(Canvas& c, int kind) {
    const float vh = 100.f * c.H() / c.W();
    c.SetView(100, vh);
    Rgba bed = kind == 1 ? Hex(0xFF5A4E) : kind == 2 ? Hex(0x35A2FF) : Hex(0xFFC928);
    auto chute = [&](Vec p) { return sdf::RoundBox(p, {50, vh / 2}, {36, vh / 2 - 3}, 16); };
    Box b{0, 0, 100, vh};
    c.Shadow(b, chute, {3, 4}, 6, 0.3f);
    c.Fill(b, chute, Darker(bed, 0.3f));
    // A concave bed: dark at the walls, a bright band down the middle where riders slide.
    auto inner = [&](Vec p) { return sdf::RoundBox(p, {50, vh / 2}, {25, vh / 2 - 9}, 12); };
    c.Fill(b, inner, Darker(bed, 0.12f));
    c.Fill(b, [&](Vec p) { return std::max(inner(p), std::abs(p.x - 50) - 14); }, bed, 10);
    c.Fill(b, [&](Vec p) { return std::max(inner(p), std::abs(p.x - 46) - 4); }, Lighter(bed, 0.35f), 6);
    // Atop paints only where something is already drawn, so the bands and chevrons leave empty
    // canvas untouched.
    c.SetBlend(Blend::Atop);
    if (kind == 3) {
        const uint32_t bands[] = {0xFF5A4E, 0xFF9A1F, 0xFFD93D, 0x4CD964, 0x35A2FF};
        for (int i = 0; i < 5; ++i) c.RoundRect(25 + i * 10, 8, 10, vh - 16, 0, Hex(bands[i], 0.6f));
    }
    // Chevrons point the way down.
    for (float y = 24; y < vh - 20; y += 34)
        c.Polyline({{36, y}, {50, y + 9}, {64, y}}, 4, Rgba{1, 1, 1, 0.35f});
    c.SetBlend(Blend::Over);
    for (float x : {17.5f, 82.5f}) c.Line({x, 12}, {x, vh - 12}, 3, Rgba{1, 1, 1, 0.45f});
}

// Row order decides the name: row 0 becomes snake/1. The static vector lives until the program
// ends, which lets the draw callbacks hold references into it.
const std::vector<SnakeLook>& Looks() {
    static const std::vector<SnakeLook> looks = {
        {Hex(0x3FAE49), Hex(0xF4E04D), Pattern::BellyStripe, 0, 1.0f},
        {Hex(0x8E4FD8), Hex(0xFFA726), Pattern::Spots, 0, 0.8f},
        {Hex(0xFF8A1F), Hex(0x2B2B2B), Pattern::Bands, 0, 1.2f},
        {Hex(0x2C7BE5), Hex(0xE6F2FF), Pattern::Diamonds, 0, 0.9f},
        {Hex(0xE53935), Hex(0xFFE082), Pattern::ThinBands, 0, 1.1f},
        {Hex(0xF2C230), Hex(0x7A4A1E), Pattern::Blotches, 0, 0.7f},
        {Hex(0x17A398), Hex(0x0B4F4A), Pattern::Chevrons, 0, 1.0f},
        {Hex(0xE6508F), Hex(0x6A1B4D), Pattern::Rings, 1, 0.9f},
        {Hex(0xC9A36B), Hex(0x5A3A1E), Pattern::Python, -1, 0.9f},
    };
    return looks;
}

}  // namespace

// The rules card of a mode: a small board where the token climbs a ladder and a snake (or a
// slide) brings it down, with the mode's goal at square 100: a star to reach first, or for
// Adder the same star struck out, since reaching it first ranks last.
static void DrawModeRules(Canvas& c, int mode) {
    const float w = 600, h = 420, cell = 96, x0 = 60, y0 = 30;
    c.SetView(w, h);
    const uint32_t cards[] = {0xC8E6C9, 0xFFCDD2, 0x90CAF9};  // each mode its own card colour
    c.RoundRect(0, 0, w, h, 36, Hex(cards[mode]));
    const uint32_t tints[] = {0xFFE0B2, 0xC8E6C9, 0xBBDEFB, 0xF8BBD0, 0xFFF9C4};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 5; ++k)
            c.RoundRect(x0 + cell * static_cast<float>(k), y0 + cell * static_cast<float>(r), cell - 8, cell - 8, 14,
                        Hex(tints[static_cast<std::size_t>((r * 5 + k) % 5)]));
    auto centre = [&](int col, int row) { return Vec{x0 + cell * (static_cast<float>(col) + 0.5f) - 4, y0 + cell * (static_cast<float>(row) + 0.5f) - 4}; };
    // Going up: a ladder from the bottom row to the second.
    Vec a = centre(0, 3), b = centre(1, 1);
    Vec along = b - a, side{-along.y, along.x};
    const float len = std::sqrt(side.x * side.x + side.y * side.y);
    side = side * (18 / len);
    c.Line(a + side, b + side, 9, Hex(0x8D6E63));
    c.Line(a - side, b - side, 9, Hex(0x8D6E63));
    for (int i = 1; i < 5; ++i) {
        Vec p = a + along * (static_cast<float>(i) / 5);
        c.Line(p + side, p - side, 7, Hex(0xA1887F));
    }
    // Going down: a snake, or a slide in the Slides boards.
    std::vector<Vec> body = {centre(3, 0), centre(3, 1) + Vec{30, -10}, centre(3, 2) + Vec{-20, 10}, centre(2, 3)};
    if (mode == 2) {
        c.Polyline(body, 34, Hex(0x4FC3F7));
        c.Polyline(body, 14, Hex(0xE1F5FE));
    } else {
        c.Polyline(body, 22, Hex(0x43A047));
        c.Circle(body.front(), 20, Hex(0x2E7D32));
        c.Circle(body.front() + Vec{-6, -5}, 4, Hex(0xFFFFFF));
    }
    // The goal at the top right.
    Vec goal = centre(4, 0) + Vec{0, 0};
    NumberStyle style;
    style.fill = Hex(0x33691E);
    DrawNumber(c, "100", goal + Vec{0, 26}, 26, style);
    std::vector<Vec> star;
    for (int i = 0; i < 10; ++i) {
        const float ang = -kPi / 2 + static_cast<float>(i) * kPi / 5, rr = i % 2 ? 13.f : 30.f;
        star.push_back(goal + Vec{std::cos(ang) * rr, std::sin(ang) * rr - 10});
    }
    c.Polygon(star, Hex(0xFFB300), 1);
    if (mode == 1) {
        c.Line(goal + Vec{-34, -44}, goal + Vec{34, 24}, 9, Hex(0xD32F2F));
        c.Line(goal + Vec{34, -44}, goal + Vec{-34, 24}, 9, Hex(0xD32F2F));
    }
    // The token at the start.
    c.Circle(centre(0, 3) + Vec{0, 4}, 22, Hex(0xE53935));
    c.Circle(centre(0, 3) + Vec{-6, -2}, 7, Hex(0xFFFFFF, 0.7f));
}

void AddSnakes(ArtList& out) {
    const char* modes[] = {"classic", "adder", "slides"};
    for (int m = 0; m < 3; ++m)
        out.push_back({std::string("snakes_ladder/rules/") + modes[m], 600, 420, [m](Canvas& c) { DrawModeRules(c, m); }});
    const auto& looks = Looks();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const SnakeLook& look = looks[i];
        bool twoPart = i >= 7;
        out.push_back({"snake/" + std::to_string(i + 1), twoPart ? 200 : 150, 600, [&look](Canvas& c) { DrawSnake(c, look); }});
    }
    for (int k = 1; k <= 3; ++k)
        out.push_back({"ladder/" + std::to_string(k), 110, 600, [k](Canvas& c) { DrawLadder(c, k); }});
    for (int k = 1; k <= 3; ++k)
        out.push_back({"slide/" + std::to_string(k), 120, 600, [k](Canvas& c) { DrawSlide(c, k); }});
}

}  // namespace art::detail
