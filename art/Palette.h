#pragma once
#include "art/Canvas.h"

namespace art {

// The four seat colours and the shape that goes with each, so seats stay apart
// without relying on hue: red circle, blue square, green triangle, yellow star.
enum class SeatShape { Circle, Square, Triangle, Star };

struct SeatStyle {
    const char* colourName;
    Rgba base;
    Rgba dark;
    SeatShape shape;
};

inline SeatStyle Seat(int seat) {
    switch (seat & 3) {
        case 0: return {"red", Hex(0xE53935), Hex(0x9E1B1B), SeatShape::Circle};
        case 1: return {"blue", Hex(0x1E7BE0), Hex(0x0D3F8A), SeatShape::Square};
        case 2: return {"green", Hex(0x34B55A), Hex(0x166B30), SeatShape::Triangle};
        default: return {"yellow", Hex(0xFFC928), Hex(0xB07A00), SeatShape::Star};
    }
}

// The outline of a seat shape centred on c with "radius" r, as a signed distance.
float SeatShapeSdf(SeatShape shape, Vec p, Vec c, float r);

// Points of a star with n tips, first tip straight up.
std::vector<Vec> StarPoints(Vec c, float outer, float inner, int n = 5, float rotation = 0);
// A regular polygon with n corners, first corner straight up.
std::vector<Vec> RegularPolygon(Vec c, float r, int n, float rotation = 0);

}  // namespace art
