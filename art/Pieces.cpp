/*
 * Registers the artwork for two sets of game pieces, each a round puck with a motif on it.
 * AddPieces appends one set after the other, and each entry stores a name, an image size and a
 * callback that draws later on the canvas it is handed. The callbacks go through Piece, which
 * fixes the order of puck, motif and gloss. Motifs are placed around the puck's centre in the view
 * that DrawPuck sets up.
 */
#include "art/ArtCatalog.h"
#include "art/Motifs.h"
#include "art/Puck.h"

namespace art::detail {
namespace {

constexpr Vec kAt = kPuckCentre;
// Side of the square a motif fills at scale 1, in units of the puck's 100 by 100 view, not in
// pixels of the 110 by 110 image.
constexpr float kSize = 56;

// DrawPuck has to run first because it sets the view the motif's coordinates depend on. The gloss
// comes last so that it lies over the motif as well as the face.
void Piece(Canvas& c, Rgba face, Rgba rim, const std::function<void(Canvas&)>& motif) {
    DrawPuck(c, SeatShape::Circle, face, rim, 4);
    motif(c);
    DrawPuckGloss(c, SeatShape::Circle);
}

// The Snakes & Ladders pieces: bright pucks with a white rim.
const Rgba kWhiteRim = Hex(0xFFFFFF, 0.9f);
// The cricket pieces: deeper pucks with a gold rim, like a trophy.
const Rgba kGoldRim = Hex(0xFFC83D);

void SnakesPieces(ArtList& out) {
    // The drawing lambdas capture nothing, so they can still be called after this function has
    // returned.
    auto add = [&](const char* name, std::function<void(Canvas&)> draw) { out.push_back({name, 110, 110, std::move(draw)}); };
    add("S_Default_Puck", [](Canvas& c) {
        Piece(c, Seat(0).base, kWhiteRim, [](Canvas& c) {
            c.Ring(kAt, 20, 6, Hex(0xFFFFFF));
            c.Circle(kAt, 9, Hex(0xFFFFFF));
        });
    });
    // The crown is reduced to 0.9 * 56 = 50.4 and moved down by 2.
    add("S_Crown_Puck", [](Canvas& c) {
        Piece(c, Hex(0x7B3FE4), kWhiteRim, [](Canvas& c) { motif::Crown(c, kAt + Vec{0, 2}, kSize * 0.9f, Hex(0xFFC928), Hex(0xE53935)); });
    });
    add("S_Ship_Puck", [](Canvas& c) {
        Piece(c, Hex(0x2AA8F2), kWhiteRim, [](Canvas& c) { motif::Sailboat(c, kAt, kSize, Hex(0xE2463C), Hex(0xFFFFFF)); });
    });
    add("S_Pen_Puck", [](Canvas& c) {
        Piece(c, Hex(0xFF8A3D), kWhiteRim, [](Canvas& c) { motif::Pencil(c, kAt, kSize * 1.1f, -kPi / 4, Hex(0xFFD23F)); });
    });
    add("S_Egypt_Puck", [](Canvas& c) {
        // The face colour is repeated as the sky argument; the daytime picture doesn't use it, but
        // the two should stay equal in case night is switched on.
        Piece(c, Hex(0x6EC6FF), kWhiteRim,
              [](Canvas& c) { motif::Pyramids(c, kAt + Vec{0, 2}, kSize, Hex(0xE9B864), Hex(0x6EC6FF), false); });
    });
    add("S_Mush_Puck", [](Canvas& c) {
        Piece(c, Hex(0x49C46C), kWhiteRim, [](Canvas& c) { motif::Mushroom(c, kAt, kSize, Hex(0xE8343A)); });
    });
    add("S_Rocket_Puck", [](Canvas& c) {
        Piece(c, Hex(0x243B8F), kWhiteRim, [](Canvas& c) {
            // The stars are offsets in view units from the centre, so they don't follow kSize.
            // They are painted before the rocket, which covers any overlap.
            for (Vec s : {Vec{-22, -14}, Vec{20, -20}, Vec{24, 12}, Vec{-18, 18}})
                c.Polygon(StarPoints(kAt + s, 3, 1.2f, 4), Hex(0xFFFFFF));
            motif::Rocket(c, kAt, kSize, kPi / 5, Hex(0xF4F6FB), Hex(0xE53935));
        });
    });
    add("S_Ice_Puck", [](Canvas& c) {
        Piece(c, Hex(0x9EDCFF), kWhiteRim, [](Canvas& c) { motif::Snowflake(c, kAt, kSize, Hex(0xFFFFFF)); });
    });
    add("S_Car_Puck", [](Canvas& c) {
        Piece(c, Hex(0x1FC7B4), kWhiteRim, [](Canvas& c) { motif::Car(c, kAt + Vec{0, 2}, kSize, Hex(0xE53935), false); });
    });
}

// Works like SnakesPieces, but the C_ names keep these entries apart from the S_ ones where a
// motif appears in both sets.
void CricketPieces(ArtList& out) {
    auto add = [&](const char* name, std::function<void(Canvas&)> draw) { out.push_back({name, 110, 110, std::move(draw)}); };
    add("C_Default_Puck", [](Canvas& c) {
        Piece(c, Hex(0x1E8B4C), kGoldRim, [](Canvas& c) { motif::CricketBall(c, kAt, kSize, Hex(0xC8202A)); });
    });
    add("C_Crown_Puck", [](Canvas& c) {
        Piece(c, Hex(0x8E1238), kGoldRim, [](Canvas& c) { motif::Crown(c, kAt + Vec{0, 2}, kSize * 0.9f, Hex(0xDDE3EE), Hex(0x3DDC84)); });
    });
    add("C_Egg_Puck", [](Canvas& c) {
        Piece(c, Hex(0xF29E4C), kGoldRim, [](Canvas& c) { motif::Egg(c, kAt, kSize, Hex(0xF2F7FF), Hex(0x8D6E63)); });
    });
    add("C_Pearl_Puck", [](Canvas& c) {
        Piece(c, Hex(0x1A6FB0), kGoldRim, [](Canvas& c) { motif::Pearl(c, kAt, kSize, Hex(0xFF9EB5)); });
    });
    add("C_Egypt_Puck", [](Canvas& c) {
        // Here the sky argument does matter: it paints the disc that cuts the moon into a
        // crescent, so change it together with the face colour.
        Piece(c, Hex(0x1C2A5E), kGoldRim,
              [](Canvas& c) { motif::Pyramids(c, kAt + Vec{0, 2}, kSize, Hex(0xF2C14E), Hex(0x1C2A5E), true); });
    });
    add("C_Rocket_Puck", [](Canvas& c) {
        Piece(c, Hex(0x6A2BB8), kGoldRim, [](Canvas& c) { motif::Rocket(c, kAt, kSize, -kPi / 6, Hex(0xFFB300), Hex(0x263238)); });
    });
    add("C_Pen_Puck", [](Canvas& c) {
        Piece(c, Hex(0xF3F0E6), kGoldRim,
              [](Canvas& c) { motif::FountainPen(c, kAt, kSize * 1.1f, -kPi / 4, Hex(0x1B2A6B), Hex(0xF2B632)); });
    });
    add("C_Car_Puck", [](Canvas& c) {
        // The racing car's rear reaches x = -0.55, beyond the unit square, so it is drawn at 0.88
        // scale and shifted right by 2.
        Piece(c, Hex(0x30343C), kGoldRim, [](Canvas& c) { motif::Car(c, kAt + Vec{2, 2}, kSize * 0.88f, Hex(0xFFC928), true); });
    });
    add("C_Ice_Puck", [](Canvas& c) {
        Piece(c, Hex(0x0F8FA8), kGoldRim, [](Canvas& c) { motif::IceCube(c, kAt, kSize); });
    });
}

}  // namespace

// Entries are appended, so anything already in the list stays.
void AddPieces(ArtList& out) {
    SnakesPieces(out);
    CricketPieces(out);
}

}  // namespace art::detail
