/*
 * Paints round portrait badges on a 100 x 100 view, each from one row of a table of colours, a
 * hair style and a glasses flag. DrawAvatar stacks the layers from back to front, and the hair
 * style is handled twice, once behind the head and once over it. The head's centre and radii are
 * shared constants, so hair shapes built from them follow the head when it changes. AddAvatars
 * registers one entry per table row.
 */
#include <string>

#include "art/ArtCatalog.h"
#include "art/Palette.h"

namespace art::detail {
namespace {

enum class Hair { Short, Long, Bun, Spiky, Curly, Beard, Cap, Pigtails, Quiff, Scarf, Afro, Ponytail };

// `hair` also colours the cap and the scarf, and a darker shade of it draws the eyebrows.
struct AvatarLook {
    Rgba background, skin, hair, shirt;
    Hair style;
    bool glasses;
};

constexpr Vec kHead{50, 50};
constexpr float kHeadRx = 21, kHeadRy = 24;

float HeadSdf(Vec p) { return sdf::Ellipse(p, kHead, kHeadRx, kHeadRy); }

// Hair drawn behind the head (long hair, afro, ponytail, scarf).
void BackHair(Canvas& c, const AvatarLook& a) {
    switch (a.style) {
        case Hair::Long: c.RoundRect(26, 34, 48, 52, 18, a.hair); break;
        case Hair::Afro:
            // Fourteen small circles make the bumpy outline. They reach 22 + 13 = 35 units
            // sideways, 7 more than the plain circle of radius 28 that fills the middle.
            for (int i = 0; i < 14; ++i) {
                float ang = 2 * kPi * i / 14;
                c.Circle(kHead + Vec{std::cos(ang) * 22, std::sin(ang) * 20 - 6}, 13, a.hair);
            }
            c.Circle(kHead - Vec{0, 6}, 28, a.hair);
            break;
        case Hair::Ponytail: c.Ellipse({74, 56}, 9, 18, a.hair); break;
        case Hair::Pigtails:
            c.Circle({25, 52}, 10, a.hair);
            c.Circle({75, 52}, 10, a.hair);
            break;
        case Hair::Scarf: c.Ellipse({50, 54}, 30, 36, a.hair); break;
        default: break;
    }
}

// Hair and hats drawn over the head.
void FrontHair(Canvas& c, const AvatarLook& a) {
    Box b{20, 10, 80, 80};
    // Taking the larger of two distances keeps only the area inside both: an ellipse slightly
    // bigger than the head and the half-plane above y = 50 - drop. With y growing downwards, drop
    // 10 ends the hair at y = 40 and drop 12 at y = 38, so a larger drop shows more forehead.
    auto cap = [](Vec p, float drop) { return std::max(sdf::Ellipse(p, kHead - Vec{0, 3}, kHeadRx + 3, kHeadRy + 2), p.y - (kHead.y - drop)); };
    switch (a.style) {
        case Hair::Short:
        case Hair::Long:
        case Hair::Pigtails:
        case Hair::Ponytail:
            c.Fill(b, [&](Vec p) { return cap(p, 10); }, a.hair);
            c.Ellipse({40, 38}, 12, 7, a.hair);
            break;
        case Hair::Bun:
            c.Fill(b, [&](Vec p) { return cap(p, 12); }, a.hair);
            c.Circle({50, 22}, 10, a.hair);
            break;
        case Hair::Spiky: {
            std::vector<Vec> spikes{{28, 44}};
            // x runs from 28 to 72 in steps of 5.5. Odd points rise to y = 20 and even ones fall
            // back to y = 30, which gives four tips between the two base corners at y = 44.
            for (int i = 0; i <= 8; ++i) {
                float x = 28 + i * 5.5f;
                spikes.push_back({x, i % 2 ? 20.f : 30.f});
            }
            spikes.push_back({72, 44});
            c.Polygon(spikes, a.hair, 1.5f);
            c.Fill(b, [&](Vec p) { return cap(p, 12); }, a.hair);
            break;
        }
        case Hair::Curly:
            // The sine goes from 0 up to 1 and back to 0 over the nine curls, so the row arches
            // from y = 31 at the ends to y = 27 in the middle.
            for (int i = 0; i < 9; ++i) c.Circle({30 + i * 5.f, 31 - 4 * std::sin(i * kPi / 8)}, 7, a.hair);
            c.Circle({27, 42}, 6, a.hair);
            c.Circle({73, 42}, 6, a.hair);
            break;
        case Hair::Beard:
            // Bald on top, a full beard below the cheeks with the mouth showing through.
            c.Fill(b, [&](Vec p) { return std::max(sdf::Ellipse(p, kHead + Vec{0, 3}, kHeadRx + 2, kHeadRy + 2), 56 - p.y); },
                   a.hair);
            c.Ellipse({50, 61}, 8, 4.5f, Darker(a.skin, 0.1f));
            c.Ellipse({29, 46}, 4, 9, a.hair);
            c.Ellipse({71, 46}, 4, 9, a.hair);
            break;
        case Hair::Cap:
            c.Fill(b, [&](Vec p) { return cap(p, 12); }, a.hair);
            c.RoundRect(44, 34, 34, 6, 3, Darker(a.hair, 0.2f));
            c.Circle({50, 26}, 2.5f, Lighter(a.hair, 0.4f));
            break;
        case Hair::Quiff:
            c.Fill(b, [&](Vec p) { return cap(p, 12); }, a.hair);
            c.Ellipse({46, 28}, 16, 9, a.hair);
            break;
        case Hair::Scarf:
            // Covers the top of the head down to y = 38. The sides and the part under the chin
            // come from the larger ellipse BackHair painted earlier.
            c.Fill(b, [&](Vec p) { return std::max(sdf::Ellipse(p, kHead - Vec{0, 4}, kHeadRx + 4, kHeadRy + 2), p.y - 38); },
                   a.hair);
            break;
        // Nothing to add here, because BackHair has already painted the whole shape and the head
        // sits in front of it.
        case Hair::Afro: break;
    }
}

// Runs after FrontHair, so the mouth lands on the skin patch left in the beard. The pupils and
// glints shift the same way in both eyes rather than mirrored, which makes both look in one
// direction. Angles grow clockwise on screen, so the mouth's arc from 0.2 pi to 0.8 pi lies below
// its centre and reads as a smile.
void Face(Canvas& c, const AvatarLook& a) {
    Rgba ink = Hex(0x2B2233);
    for (float x : {42.f, 58.f}) {
        c.Ellipse({x, 50}, 3.6f, 4.4f, Hex(0xFFFFFF));
        c.Circle({x + 0.6f, 51}, 2.4f, ink);
        c.Circle({x + 1.4f, 50}, 0.8f, Hex(0xFFFFFF));
        c.Line({x - 4, 43.5f}, {x + 4, 43}, 1.6f, Darker(a.hair, 0.1f));
    }
    c.Circle({36, 58}, 4, Hex(0xFF7A8A, 0.35f), 2);
    c.Circle({64, 58}, 4, Hex(0xFF7A8A, 0.35f), 2);
    c.Arc({50, 56}, 7, 2.2f, 0.2f * kPi, 0.8f * kPi, Hex(0x8A2A3A));
    if (a.glasses) {
        for (float x : {42.f, 58.f}) c.Ring({x, 50}, 6.5f, 1.8f, Hex(0x30343C));
        c.Line({48.5f, 49}, {51.5f, 49}, 1.8f, Hex(0x30343C));
    }
}

// The shadow and the disc go first with normal blending, because the disc's own coverage is what
// later layers are confined to. Neck and ears come before the head so that it overlaps their inner
// edges. The blend mode is put back at the end for whatever is drawn next on this canvas.
void DrawAvatar(Canvas& c, const AvatarLook& a) {
    c.SetView(100, 100);
    const Vec mid{50, 50};
    c.Circle(mid + Vec{0, 1.5f}, 47, Rgba{0, 0, 0, 0.25f}, 3);
    c.Circle(mid, 47, Paint::Radial({40, 30}, 70, Lighter(a.background, 0.35f), Darker(a.background, 0.1f)));
    // Everything else stays inside the badge.
    c.SetBlend(Blend::Atop);
    // Three pale spots at (20, 18), (50, 78) and (80, 18).
    for (int i = 0; i < 3; ++i) c.Circle({20.f + i * 30, 18.f + (i % 2) * 60}, 10, Rgba{1, 1, 1, 0.12f});
    BackHair(c, a);
    c.Ellipse({50, 100}, 33, 24, Paint::Linear({50, 76}, Lighter(a.shirt, 0.15f), {50, 100}, Darker(a.shirt, 0.15f)));
    c.RoundRect(44, 66, 12, 14, 5, Darker(a.skin, 0.12f));
    c.Ellipse({29, 52}, 4, 6, Darker(a.skin, 0.05f));
    c.Ellipse({71, 52}, 4, 6, Darker(a.skin, 0.05f));
    c.Fill(Around(kHead, 26), HeadSdf, Paint::Radial({44, 42}, 34, Lighter(a.skin, 0.12f), Darker(a.skin, 0.06f)));
    FrontHair(c, a);
    Face(c, a);
    c.Ring(mid, 46, 2.5f, Rgba{1, 1, 1, 0.85f});
    c.SetBlend(Blend::Over);
}

// The position in this table decides the number in the name, so inserting or reordering rows
// changes which face a stored identifier shows. Add new looks at the end.
const std::vector<AvatarLook>& Looks() {
    static const std::vector<AvatarLook> looks = {
        {Hex(0x4FC3F7), Hex(0xF5C9A5), Hex(0x3E2723), Hex(0xE53935), Hair::Short, false},
        {Hex(0xF48FB1), Hex(0xE8B48F), Hex(0x1A1A1A), Hex(0x7E57C2), Hair::Long, false},
        {Hex(0xAED581), Hex(0x8D5A3B), Hex(0x111111), Hex(0xFFB300), Hair::Afro, false},
        {Hex(0xFFB74D), Hex(0xF2D2B6), Hex(0xF4C542), Hex(0x1E88E5), Hair::Spiky, true},
        {Hex(0x9575CD), Hex(0xC68B5E), Hex(0x2B1B14), Hex(0x26A69A), Hair::Bun, false},
        {Hex(0x4DB6AC), Hex(0xD9A77F), Hex(0x4E342E), Hex(0x5D4037), Hair::Beard, true},
        {Hex(0xE57373), Hex(0xF0C7A0), Hex(0x1565C0), Hex(0xFDD835), Hair::Cap, false},
        {Hex(0xFFF176), Hex(0xFAD7BD), Hex(0xD84315), Hex(0x43A047), Hair::Pigtails, false},
        {Hex(0x81D4FA), Hex(0x6D4330), Hex(0x1B1B1B), Hex(0xEC407A), Hair::Quiff, false},
        {Hex(0xCE93D8), Hex(0xE3B08A), Hex(0x00897B), Hex(0xF57C00), Hair::Scarf, false},
        {Hex(0x90CAF9), Hex(0xF6D0B1), Hex(0x6D4C41), Hex(0x3949AB), Hair::Curly, true},
        {Hex(0xFFCC80), Hex(0xB97A56), Hex(0x3B2A20), Hex(0xD81B60), Hair::Ponytail, false},
    };
    return looks;
}

}  // namespace

void AddAvatars(ArtList& out) {
    const auto& looks = Looks();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const AvatarLook& look = looks[i];
        // The lambda keeps a reference to the table row, which stays valid because Looks() returns
        // a static vector that is never modified. Capturing a local copy by reference would
        // dangle.
        out.push_back({"Avatar_" + std::to_string(i + 1), 200, 200, [&look](Canvas& c) { DrawAvatar(c, look); }});
    }
}

}  // namespace art::detail
