/*
 * Computes corner points for stars and regular polygons and uses them to measure signed distance
 * to the seat shapes, negative inside.
 */
#include "art/Palette.h"

namespace art {

std::vector<Vec> StarPoints(Vec c, float outer, float inner, int n, float rotation) {
    std::vector<Vec> pts;
    for (int i = 0; i < 2 * n; ++i) {
        // Starting at -pi/2 points the first tip up; even steps are tips and odd ones notches, so
        // five tips give ten points 36 degrees apart.
        float a = -kPi / 2 + rotation + i * kPi / n;
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return pts;
}

std::vector<Vec> RegularPolygon(Vec c, float r, int n, float rotation) {
    std::vector<Vec> pts;
    for (int i = 0; i < n; ++i) {
        float a = -kPi / 2 + rotation + i * 2 * kPi / n;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return pts;
}

float SeatShapeSdf(SeatShape shape, Vec p, Vec c, float r) {
    switch (shape) {
        case SeatShape::Circle: return sdf::Circle(p, c, r * 0.9f);
        case SeatShape::Square: return sdf::RoundBox(p, c, {r * 0.8f, r * 0.8f}, r * 0.2f);
        case SeatShape::Triangle: {
            // The triangle's centroid sits low, so lift it to look centred.
            Vec tc{c.x, c.y + r * 0.12f};
            // Subtracting 0.12r grows the outline and rounds its corners, so they reach 1.07r from
            // tc.
            return sdf::Polygon(p, RegularPolygon(tc, r * 0.95f, 3)) - r * 0.12f;
        }
        case SeatShape::Star: return sdf::Polygon(p, StarPoints({c.x, c.y + r * 0.05f}, r * 1.0f, r * 0.5f)) - r * 0.07f;
    }
    // A value outside the enum counts as far outside, so nothing is filled.
    return 1e9f;
}

}  // namespace art
