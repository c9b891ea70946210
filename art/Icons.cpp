#include <cmath>

#include "art/ArtCatalog.h"
#include "art/Motifs.h"
#include "art/Palette.h"

namespace art::detail {
namespace {

constexpr Vec kMid{50, 47};
const Rgba kWhite = Hex(0xFFFFFF);

// A round button: the glyph is drawn on top in white.
void Badge(Canvas& c, Rgba colour) {
    c.SetView(100, 100);
    // The shadow follows the lower disc, not the face, so it falls from the button's bottom edge.
    c.Shadow(Around(kMid, 46), [](Vec p) { return sdf::Circle(p, kMid + Vec{0, 4}, 42); }, {0, 2}, 6, 0.3f);
    // Same radius as the face but 4 units lower, so only a dark crescent stays visible below it,
    // from y 89 to 93 at the middle.
    c.Circle(kMid + Vec{0, 4}, 42, Darker(colour, 0.35f));
    c.Circle(kMid, 42, Paint::Linear({50, 5}, Lighter(colour, 0.25f), {50, 89}, Darker(colour, 0.08f)));
    // Atop keeps the gloss on pixels that are already painted. The mode has to go back to Over
    // before returning, since the glyph is drawn next on the same canvas.
    c.SetBlend(Blend::Atop);
    c.Ellipse({50, 22}, 30, 13, Rgba{1, 1, 1, 0.22f}, 5);
    c.SetBlend(Blend::Over);
}

const Rgba kOffGrey = Hex(0x8E99AB);

void Speaker(Canvas& c, bool waves) {
    c.RoundRect(24, 38, 14, 20, 3, kWhite);
    c.Polygon({{34, 40}, {52, 27}, {52, 69}, {34, 56}}, kWhite, 2);
    // Both arcs straddle angle 0, so they bulge to the right of the cone. The cross for the muted
    // state takes the same space.
    if (waves) {
        c.Arc({50, 48}, 11, 5, -0.28f * kPi, 0.28f * kPi, kWhite);
        c.Arc({50, 48}, 21, 5, -0.26f * kPi, 0.26f * kPi, kWhite);
    } else {
        c.Line({60, 38}, {76, 58}, 6, kWhite);
        c.Line({76, 38}, {60, 58}, 6, kWhite);
    }
}

// The heads sit left of their stems and are drawn last, so they cover the stems' lower ends; the
// slanted beam covers the upper ends.
void Note(Canvas& c) {
    c.Line({41, 62}, {41, 30}, 5, kWhite);
    c.Line({65, 58}, {65, 26}, 5, kWhite);
    c.Polygon({{39, 28}, {67, 21}, {67, 31}, {39, 38}}, kWhite, 1);
    c.Ellipse({34, 63}, 9, 7, kWhite);
    c.Ellipse({58, 59}, 9, 7, kWhite);
}

// Must come after the glyph it strikes out, and needs the colour given to Badge: the wider line,
// nearly that colour, cuts a gap of 2.5 units on each side of the white one.
void Slash(Canvas& c, Rgba badge) {
    c.Line({26, 24}, {74, 72}, 11, Darker(badge, 0.05f));
    c.Line({26, 24}, {74, 72}, 6, kWhite);
}

// Builds the arrow once and flips each point about x = 50 for the mirrored form, so undo and redo
// stay exact mirror images.
void CurvedArrow(Canvas& c, bool mirror) {
    auto mx = [&](Vec p) { return mirror ? Vec{100 - p.x, p.y} : p; };
    Vec k{50, 52};
    float r = 17, a0 = 1.12f * kPi, a1 = 2.3f * kPi;
    std::vector<Vec> arc;
    for (int i = 0; i <= 24; ++i) {
        float a = a0 + (a1 - a0) * i / 24;
        arc.push_back(mx(k + Vec{std::cos(a), std::sin(a)} * r));
    }
    c.Polyline(arc, 7, kWhite);
    Vec p = k + Vec{std::cos(a0), std::sin(a0)} * r;
    // The tangent at a0, turned against the growing angle, so the head points out of the arc's
    // start. The tip lies 11 units ahead of that end, the base 2 behind it and 20 wide.
    Vec dir{std::sin(a0), -std::cos(a0)}, nrm{-dir.y, dir.x};
    c.Polygon({mx(p + dir * 11), mx(p + nrm * 10 - dir * 2), mx(p - nrm * 10 - dir * 2)}, kWhite, 1.5f);
}

void Pencil(Canvas& c) {
    Vec a{34, 66}, b{66, 34};
    c.Line(a + Vec{4, -4}, b, 13, kWhite);
    c.Polygon({{26, 74}, {29, 60}, {40, 71}}, kWhite, 1);
    // Continues the shaft at 75% opacity; the badge shows through and sets the pencil's end apart.
    c.Line(b, b + Vec{5, -5}, 13, Hex(0xFFFFFF, 0.75f));
}

// One distance function for the whole shape: min joins the teeth to a disc of radius 18, and max
// with the negated circle cuts the hole of radius 8.
void Gear(Canvas& c) {
    auto gear = [&](Vec p) {
        Vec q = p - kMid;
        float d = Length(q) - 18;
        for (int i = 0; i < 8; ++i) {
            Vec t = Rotate(q, -i * kPi / 4);
            // The box is centred on the gear and reaches 25 units both ways, so each one forms two
            // opposite teeth that stand 7 units out of the disc.
            d = std::min(d, sdf::RoundBox(t, {0, 0}, {25, 6}, 2));
        }
        return std::max(d, -sdf::Circle(p, kMid, 8));
    };
    c.Fill(Around(kMid, 28), gear, kWhite);
}

void Bulb(Canvas& c) {
    c.SetView(100, 100);
    Vec g{50, 40};
    for (int i = 0; i < 7; ++i) {
        // Seven rays 30 degrees apart, from the left over the top to the right, as y points down.
        // The 6.f matters: with integer division the first six would all land on the left.
        float a = kPi * (1.0f + i / 6.f);
        Vec d{std::cos(a), std::sin(a)};
        // Rays start at 31, just outside the glow of radius 28 painted next.
        c.Line(g + d * 31, g + d * 39, 5, Hex(0xFFC928));
    }
    c.Circle(g, 28, Hex(0xFFE066, 0.5f), 8);
    c.Circle(g, 24, Paint::Radial(g - Vec{8, 9}, 34, Hex(0xFFF8C4), Hex(0xFFC21A)));
    c.Polygon({{38, 58}, {62, 58}, {58, 70}, {42, 70}}, Hex(0xFFC21A));
    c.RoundRect(39, 68, 22, 16, 4, Paint::Linear({0, 68}, Hex(0xB9C3D1), {0, 84}, Hex(0x7D8798)));
    for (float y : {73.f, 78.f}) c.Line({40, y}, {60, y}, 1.5f, Hex(0x636C7C));
    c.RoundRect(44, 84, 12, 6, 3, Hex(0x5A6272));
    c.Ellipse({42, 30}, 7, 5, Rgba{1, 1, 1, 0.8f}, 2);
}

// Gives artwork without a badge the same 100 x 100 view that Badge would set.
void Object(Canvas& c, const std::function<void(Canvas&)>& draw) {
    c.SetView(100, 100);
    draw(c);
}

void Eraser(Canvas& c) {
    Vec k{50, 48};
    // The offset is added before the rotation, so a part is placed along the tilted body and needs
    // no angle of its own.
    auto box = [&](Vec half, Vec offset) {
        std::vector<Vec> pts;
        for (Vec q : {Vec{-half.x, -half.y}, Vec{half.x, -half.y}, Vec{half.x, half.y}, Vec{-half.x, half.y}})
            pts.push_back(k + Rotate(q + offset, -kPi / 4));
        return pts;
    };
    c.Polygon(box({23, 12}, {0, 0}), kWhite, 3);
    // Half width 9 at offset -14 spans -23 to -5, flush with the end of the body, whose half width
    // is 23.
    c.Polygon(box({9, 12}, {-14, 0}), Hex(0xFFB3C7), 2);
    c.Line({28, 74}, {72, 74}, 4, Hex(0xFFFFFF, 0.7f));
}

}  // namespace

void AddIcons(ArtList& out) {
    auto add = [&](const char* name, std::function<void(Canvas&)> draw) {
        out.push_back({std::string("icon/") + name, 120, 120, std::move(draw)});
    };
    const Rgba blue = Hex(0x2F8CF0), orange = Hex(0xFF9A1F), green = Hex(0x2FBF63), red = Hex(0xF0443A),
               purple = Hex(0x8E5BE8), teal = Hex(0x17B3A6), indigo = Hex(0x4F5BD5), pink = Hex(0xF25C9A);
    add("coin", [](Canvas& c) { Object(c, [](Canvas& c) { motif::Coin(c, {50, 48}, 88); }); });
    add("sound_on", [=](Canvas& c) { Badge(c, blue), Speaker(c, true); });
    add("sound_off", [=](Canvas& c) { Badge(c, kOffGrey), Speaker(c, false); });
    add("music_on", [=](Canvas& c) { Badge(c, purple), Note(c); });
    add("music_off", [=](Canvas& c) { Badge(c, kOffGrey), Note(c), Slash(c, kOffGrey); });
    add("pause", [=](Canvas& c) {
        Badge(c, orange);
        c.RoundRect(33, 29, 12, 36, 4, kWhite);
        c.RoundRect(55, 29, 12, 36, 4, kWhite);
    });
    add("play", [=](Canvas& c) { Badge(c, green), c.Polygon({{40, 29}, {68, 47}, {40, 65}}, kWhite, 4); });
    add("back", [=](Canvas& c) {
        Badge(c, green);
        c.Line({66, 47}, {34, 47}, 9, kWhite);
        c.Polyline({{48, 32}, {32, 47}, {48, 62}}, 9, kWhite);
    });
    add("close", [=](Canvas& c) {
        Badge(c, red);
        c.Line({35, 32}, {65, 62}, 9, kWhite);
        c.Line({65, 32}, {35, 62}, 9, kWhite);
    });
    add("info", [=](Canvas& c) {
        Badge(c, blue);
        c.Circle({50, 28}, 6, kWhite);
        c.RoundRect(44, 39, 12, 29, 4, kWhite);
    });
    add("lock", [](Canvas& c) { Object(c, [](Canvas& c) { motif::Padlock(c, {50, 46}, 86, Hex(0xFFB300)); }); });
    add("crown", [](Canvas& c) { Object(c, [](Canvas& c) { motif::Crown(c, {50, 52}, 90, Hex(0xFFC928), Hex(0xE53935)); }); });
    add("hint", Bulb);
    add("notes_on", [=](Canvas& c) { Badge(c, teal), Pencil(c); });
    add("notes_off", [=](Canvas& c) { Badge(c, kOffGrey), Pencil(c), Slash(c, kOffGrey); });
    add("undo", [=](Canvas& c) { Badge(c, indigo), CurvedArrow(c, false); });
    add("redo", [=](Canvas& c) { Badge(c, indigo), CurvedArrow(c, true); });
    add("erase", [=](Canvas& c) { Badge(c, pink), Eraser(c); });
    add("home", [=](Canvas& c) {
        Badge(c, green);
        c.Polygon({{26, 47}, {50, 25}, {74, 47}}, kWhite, 3);
        c.RoundRect(33, 44, 34, 25, 3, kWhite);
        c.RoundRect(45, 52, 10, 17, 2, Darker(green, 0.1f));
    });
    add("settings", [=](Canvas& c) { Badge(c, purple), Gear(c); });
    add("plus", [=](Canvas& c) {
        Badge(c, green);
        c.RoundRect(28, 42, 44, 11, 4, kWhite);
        c.RoundRect(44.5f, 25, 11, 44, 4, kWhite);
    });
    add("minus", [=](Canvas& c) { Badge(c, red), c.RoundRect(28, 42, 44, 11, 4, kWhite); });
    add("check", [=](Canvas& c) { Badge(c, green), c.Polyline({{31, 48}, {45, 61}, {70, 33}}, 9, kWhite); });
    add("bank", [=](Canvas& c) {
        Badge(c, teal);
        c.Polygon({{24, 38}, {50, 22}, {76, 38}}, kWhite, 2);
        for (float x : {30.f, 45.f, 60.f}) c.RoundRect(x, 41, 9, 20, 2, kWhite);
        c.RoundRect(25, 63, 50, 7, 2, kWhite);
    });
    add("stats", [=](Canvas& c) {  // a bar chart
        Badge(c, indigo);
        c.RoundRect(28, 50, 11, 19, 2, kWhite);
        c.RoundRect(44.5f, 36, 11, 33, 2, kWhite);
        c.RoundRect(61, 27, 11, 42, 2, kWhite);
    });
    add("gift", [=](Canvas& c) {
        Badge(c, pink);
        c.RoundRect(27, 42, 46, 27, 3, kWhite);
        c.RoundRect(24, 33, 52, 11, 3, kWhite);
        c.RoundRect(46, 33, 8, 36, 1, Darker(pink, 0.05f));
        c.Ellipse({42, 28}, 9, 6, kWhite, 1);
        c.Ellipse({58, 28}, 9, 6, kWhite, 1);
    });
    add("wheel", [=](Canvas& c) {
        Badge(c, orange);
        for (int i = 0; i < 8; ++i) {
            float a0 = i * kPi / 4, a1 = a0 + kPi / 4;
            Rgba seg = (i % 2 == 0) ? kWhite : Hex(0xFFE0A0);
            c.Polygon({{50, 47}, {50 + std::cos(a0) * 28, 47 + std::sin(a0) * 28}, {50 + std::cos(a1) * 28, 47 + std::sin(a1) * 28}}, seg, 0);
        }
        c.Circle({50, 47}, 6, Darker(orange, 0.2f));
        c.Polygon({{44, 14}, {56, 14}, {50, 24}}, kWhite, 1);
    });
    add("more", [=](Canvas& c) {
        Badge(c, indigo);
        for (float x : {31.f, 52.f})
            for (float y : {28.f, 49.f}) c.RoundRect(x, y, 17, 17, 4, kWhite);
    });
    // The settings panel's switch, drawn on and off.
    for (bool on : {true, false}) {
        out.push_back({std::string("toggle/") + (on ? "on" : "off"), 220, 110, [on, green](Canvas& c) {
                           c.SetView(200, 100);
                           Rgba track = on ? green : kOffGrey;
                           c.RoundRect(8, 14, 184, 72, 36, Darker(track, 0.25f));
                           c.RoundRect(8, 10, 184, 72, 36, track);
                           float knob = on ? 146 : 54;
                           c.Circle({knob, 50}, 30, Hex(0x000000, 0.18f), 4);
                           c.Circle({knob, 46}, 30, kWhite);
                       }});
    }
    // The frame around an avatar of the profile's list, plain and chosen.
    for (bool chosen : {false, true}) {
        out.push_back({std::string("frame/avatar") + (chosen ? "_selected" : ""), 200, 200, [chosen](Canvas& c) {
                           c.SetView(100, 100);
                           c.RoundRect(3, 3, 94, 94, 18, chosen ? Hex(0xFFB300) : Hex(0x2B3A60));
                           c.RoundRect(chosen ? 10 : 7, chosen ? 10 : 7, chosen ? 80 : 86, chosen ? 80 : 86, 13, Hex(0x16203A));
                       }});
    }
    add("star", [](Canvas& c) {
        Object(c, [](Canvas& c) {
            c.Polygon(StarPoints({50, 54}, 44, 20), Hex(0xD48A00), 4);
            c.Polygon(StarPoints({50, 51}, 44, 20), Paint::Linear({50, 8}, Hex(0xFFE680), {50, 92}, Hex(0xFFB000)), 4);
            c.Polygon(StarPoints({50, 53}, 22, 10), Hex(0xFFF2B0, 0.5f), 2);
        });
    });
}

}  // namespace art::detail
