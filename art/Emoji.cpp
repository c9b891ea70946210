/*
 * Builds emoji from a table in which each row picks eyes, a mouth and a set of extras. AddEmoji
 * registers one callback per row, and DrawEmoji layers the face from back to front: shadow, disc,
 * skin tints, eyes, mouth, then tears, sweat and gloss over them. The helpers share fixed
 * positions in a 100 x 100 view centred on (50, 50), so moving the face means moving them all. A
 * row's position is its catalogue key, which makes the table's order part of the result.
 */
#include <string>

#include "art/ArtCatalog.h"
#include "art/Palette.h"

namespace art::detail {
namespace {

enum class Eyes { Dots, Happy, Wink, Hearts, Shades, Wide, Closed, Stars, Dizzy, Angry, Sad };
enum class Mouth { Smile, Grin, Laugh, Tongue, Smirk, O, Flat, Frown, Wavy, Kiss, Scream };
// Each extra is its own bit, so a row can combine several with |. The enum is unscoped so that the
// values convert to the int in Expression.
enum Extra { kNone = 0, kTears = 1, kBlush = 2, kSweat = 4, kRed = 8, kSleepy = 16, kPale = 32, kBrow = 64 };

struct Expression {
    Eyes eyes;
    Mouth mouth;
    int extras;
};

const Rgba kInk = Hex(0x4A2C12);

// Draws both eyes in one loop, centred on (35, 42) and (65, 42). Multiplying x offsets by side
// mirrors a detail, so that it points outwards on both sides.
void DrawEyes(Canvas& c, Eyes e) {
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.f : 1.f;
        Vec k{50 + side * 15, 42};
        switch (e) {
            case Eyes::Dots: c.Ellipse(k, 4.5f, 6.5f, kInk); break;
            // Angles run clockwise from +x, so 1.1 to 1.9 pi passes over the top and gives an
            // arch; Closed sweeps through the bottom instead and sags.
            case Eyes::Happy: c.Arc(k + Vec{0, 3}, 7, 4, 1.1f * kPi, 1.9f * kPi, kInk); break;
            case Eyes::Wink:
                // The first pass is the eye on the left of the picture, which stays open.
                if (i == 0) c.Ellipse(k, 4.5f, 6.5f, kInk);
                else c.Arc(k + Vec{0, 3}, 7, 4, 1.1f * kPi, 1.9f * kPi, kInk);
                break;
            case Eyes::Hearts: {
                Vec h = k + Vec{0, 1};
                c.Circle(h + Vec{-4, -3}, 5, Hex(0xF0344A));
                c.Circle(h + Vec{4, -3}, 5, Hex(0xF0344A));
                // The triangle fills in the heart below its two lobes. At this height each lobe
                // reaches about 8.8 from the middle, so corners at 8.6 stay hidden inside them.
                c.Polygon({h + Vec{-8.6f, -1.5f}, h + Vec{8.6f, -1.5f}, h + Vec{0, 9}}, Hex(0xF0344A), 1);
                break;
            }
            // Left to the block after the loop, since the frame spans both eyes and must be drawn
            // once.
            case Eyes::Shades: break;
            case Eyes::Wide:
                c.Circle(k, 8, Hex(0xFFFFFF));
                c.Ring(k, 8, 1.5f, kInk);
                c.Circle(k, 3.5f, kInk);
                break;
            case Eyes::Closed: c.Arc(k - Vec{0, 3}, 7, 4, 0.15f * kPi, 0.85f * kPi, kInk); break;
            case Eyes::Stars: c.Polygon(StarPoints(k, 9, 4), Hex(0xFFF3B0), 1); break;
            case Eyes::Dizzy:
                c.Line(k - Vec{5, 5}, k + Vec{5, 5}, 3.5f, kInk);
                c.Line(k + Vec{5, -5}, k + Vec{-5, 5}, 3.5f, kInk);
                break;
            case Eyes::Angry:
                c.Ellipse(k + Vec{0, 2}, 4.5f, 5.5f, kInk);
                c.Line(k + Vec{-side * 9, -10}, k + Vec{side * 6, -4}, 4, kInk);
                break;
            case Eyes::Sad:
                c.Ellipse(k + Vec{0, 2}, 4.5f, 6, kInk);
                // The brow's inner end is 11 above the eye centre and its outer end 6, so it
                // slopes down and away from the nose.
                c.Line(k + Vec{side * 7, -6}, k + Vec{-side * 6, -11}, 3.5f, kInk);
                break;
        }
    }
    if (e == Eyes::Shades) {
        // The lenses are centred on the same x positions as the eyes, 35 and 65.
        for (float x : {35.f, 65.f}) c.RoundRect(x - 12, 34, 24, 15, 6, Hex(0x1E1E28));
        c.Line({45, 38}, {55, 38}, 3, Hex(0x1E1E28));
        c.Line({26, 38}, {74, 38}, 3, Hex(0x1E1E28));
        c.Line({28, 37}, {34, 37}, 2, Hex(0xFFFFFF, 0.6f));
    }
}

void DrawMouth(Canvas& c, Mouth m) {
    Vec k{50, 66};
    switch (m) {
        // The arc's centre is raised by 8 to y = 58, so with radius 14 the smile bottoms out at y
        // = 72.
        case Mouth::Smile: c.Arc(k - Vec{0, 8}, 14, 4, 0.2f * kPi, 0.8f * kPi, kInk); break;
        case Mouth::Grin:
        case Mouth::Laugh: {
            float h = m == Mouth::Laugh ? 16 : 12;
            // The larger of two distances is their overlap: here an ellipse centred on y = 63 and
            // everything below that line. The result is a half-ellipse with a flat top, reaching y
            // = 75 for a grin and 79 for a laugh.
            auto mouth = [&](Vec p) { return std::max(sdf::Ellipse(p, k - Vec{0, 3}, 19, h), k.y - 3 - p.y); };
            c.Fill(Around(k, 24), mouth, Hex(0x6B2A1A));
            // Cutting the same mouth off at y = 67 leaves a strip of teeth 4 units high under the
            // upper lip.
            c.Fill(Around(k, 24), [&](Vec p) { return std::max(mouth(p), p.y - (k.y + 1)); }, Hex(0xFFFFFF));
            // The tongue's centre moves with h, so its top stays 6 units above the mouth's bottom:
            // 69 against 75 for a grin, 73 against 79 for a laugh.
            c.Fill(Around(k, 24), [&](Vec p) { return std::max(mouth(p), sdf::Circle(p, k + Vec{0, h + 2}, 11)); },
                   Hex(0xFF6F7F));
            break;
        }
        case Mouth::Tongue:
            c.Arc(k - Vec{0, 8}, 14, 4, 0.2f * kPi, 0.8f * kPi, kInk);
            c.RoundRect(k.x - 2, k.y + 2, 12, 12, 6, Hex(0xFF6F7F));
            c.Line({k.x + 4, k.y + 4}, {k.x + 4, k.y + 10}, 1.5f, Hex(0xD94A5C));
            break;
        case Mouth::Smirk: c.Arc(k + Vec{6, -10}, 12, 4, 0.25f * kPi, 0.7f * kPi, kInk); break;
        case Mouth::O: c.Ellipse(k + Vec{0, 2}, 7, 9, kInk); break;
        // Both ends come out at y = 68, because subtracting -2 and adding 2 move them the same
        // way; the line is level.
        case Mouth::Flat: c.Line(k - Vec{11, -2}, k + Vec{11, 2}, 4, kInk); break;
        case Mouth::Frown: c.Arc(k + Vec{0, 12}, 13, 4, 1.2f * kPi, 1.8f * kPi, kInk); break;
        case Mouth::Wavy: {
            std::vector<Vec> w;
            // Seventeen points across 26 units; i * pi / 4 reaches 4 pi at the end, which makes
            // two full waves.
            for (int i = 0; i <= 16; ++i) w.push_back(k + Vec{-13 + i * 26 / 16.f, 3 * std::sin(i * kPi / 4)});
            c.Polyline(w, 3.5f, kInk);
            break;
        }
        case Mouth::Kiss:
            c.Circle(k + Vec{-2, 0}, 4, Hex(0xF0344A));
            c.Circle(k + Vec{4, 0}, 4, Hex(0xF0344A));
            c.Polygon({k + Vec{-6, 1}, k + Vec{8, 1}, k + Vec{1, 9}}, Hex(0xF0344A));
            break;
        case Mouth::Scream: c.Ellipse(k + Vec{0, 4}, 9, 14, Hex(0x6B2A1A)); break;
    }
}

// Expects a canvas in Over mode and leaves it that way. Eyes and mouth come after blush and
// pallor, so those tints do not discolour them.
void DrawEmoji(Canvas& c, const Expression& x) {
    c.SetView(100, 100);
    Vec k{50, 50};
    Rgba face = (x.extras & kRed) ? Hex(0xFF6A3D) : Hex(0xFFCC1F);
    c.Circle(k + Vec{0, 2}, 44, Rgba{0, 0, 0, 0.25f}, 4);
    c.Circle(k, 44, Darker(face, 0.18f));
    // This disc is 2 units smaller than the darker one beneath, which leaves that one showing as a
    // rim.
    c.Circle(k, 42, Paint::Radial({40, 30}, 62, Lighter(face, 0.45f), face));
    if (x.extras & kPale) {
        // The blue rectangle spans the full width, so Atop is needed to keep it off the empty
        // background beside the head.
        c.SetBlend(Blend::Atop);
        c.RoundRect(0, 0, 100, 40, 0, Paint::Linear({0, 5}, Hex(0x8CB8FF, 0.9f), {0, 45}, Hex(0x8CB8FF, 0)));
        c.SetBlend(Blend::Over);
    }
    if (x.extras & kBlush)
        for (float s : {-1.f, 1.f}) c.Ellipse({50 + s * 24, 57}, 7, 4, Hex(0xFF6F8A, 0.5f), 2);
    if (x.extras & kBrow) c.Line({60, 28}, {72, 26}, 3.5f, kInk);
    DrawEyes(c, x.eyes);
    DrawMouth(c, x.mouth);
    if (x.extras & kTears)
        for (float s : {-1.f, 1.f}) {
            // Tears hang at x = 23 and 77, with their tips leaning 2 units outwards.
            Vec t{50 + s * 27, 52};
            c.Circle(t, 5, Hex(0x5AB8FF));
            c.Polygon({t + Vec{-4.6f, -1.5f}, t + Vec{4.6f, -1.5f}, t + Vec{s * 2, -11}}, Hex(0x5AB8FF));
        }
    if (x.extras & kSweat) {
        Vec t{78, 30};
        c.Circle(t, 5, Hex(0x7FD0FF));
        c.Polygon({t + Vec{-4.6f, -1.5f}, t + Vec{4.6f, -1.5f}, t + Vec{0, -11}}, Hex(0x7FD0FF));
    }
    if (x.extras & kSleepy) {
        c.Polyline({{70, 14}, {80, 14}, {70, 24}, {80, 24}}, 2.5f, Hex(0x5A6CFF));
        c.Polyline({{83, 4}, {89, 4}, {83, 10}, {89, 10}}, 2, Hex(0x5A6CFF));
    }
    // Painted in plain Over mode, so it is not clipped: its position and size keep it inside the
    // disc.
    c.Ellipse({38, 20}, 14, 6, Rgba{1, 1, 1, 0.35f}, 4);
}

// Adding a row in the middle renumbers all the emoji after it; the laugh with tears, third in the
// list, is "emoji/2". The list is static because the callbacks keep references to its rows.
const std::vector<Expression>& Expressions() {
    static const std::vector<Expression> list = {
        {Eyes::Dots, Mouth::Smile, kNone},     {Eyes::Dots, Mouth::Grin, kNone},
        {Eyes::Happy, Mouth::Laugh, kTears},   {Eyes::Wink, Mouth::Tongue, kNone},
        {Eyes::Hearts, Mouth::Smile, kNone},   {Eyes::Shades, Mouth::Smirk, kNone},
        {Eyes::Wide, Mouth::O, kNone},         {Eyes::Dots, Mouth::Smirk, kBrow},
        {Eyes::Sad, Mouth::Frown, kNone},      {Eyes::Closed, Mouth::Frown, kTears},
        {Eyes::Stars, Mouth::Grin, kNone},     {Eyes::Closed, Mouth::O, kSleepy},
        {Eyes::Dizzy, Mouth::Wavy, kNone},     {Eyes::Happy, Mouth::Smile, kBlush},
        {Eyes::Happy, Mouth::Grin, kSweat},    {Eyes::Dots, Mouth::Flat, kNone},
        {Eyes::Dots, Mouth::Tongue, kBlush},   {Eyes::Closed, Mouth::Kiss, kBlush},
        {Eyes::Angry, Mouth::Frown, kRed},     {Eyes::Wide, Mouth::Scream, kPale},
    };
    return list;
}

}  // namespace

void AddEmoji(ArtList& out) {
    const auto& list = Expressions();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Expression& x = list[i];
        // x names an element of the static list rather than a copy, so it is still valid when the
        // callback runs later.
        out.push_back({"emoji/" + std::to_string(i), 120, 120, [&x](Canvas& c) { DrawEmoji(c, x); }});
    }
}

}  // namespace art::detail
