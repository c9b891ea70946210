/*
 * A software painter that describes shapes as signed distances, negative inside and positive
 * outside, and turns them into soft-edged coverage per pixel. Most drawing methods only build a
 * bounding box and a distance function and pass them to Fill, while Tube walks its own pixels and
 * calls Plot. Colour gathers in a float buffer multiplied by alpha, and WriteRows converts it to
 * packed straight-alpha pixels. A canvas may hold just a band of the picture's rows, so buffer
 * rows count from by0_ rather than from the top.
 */
#include "art/Canvas.h"

#include <limits>

namespace art {

// Reads 0xRRGGBB and ignores higher bits; alpha comes separately. 0xFF8000 gives 1, 0.502 and 0.
Rgba Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The white target carries c's own alpha, so only the colour moves: k = 0 returns c and k = 1
// plain white. Darker does the same towards black.
Rgba Lighter(Rgba c, float k) { return Mix(c, {1, 1, 1, c.a}, k); }
Rgba Darker(Rgba c, float k) { return Mix(c, {0, 0, 0, c.a}, k); }
Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

Paint Paint::Linear(Vec from, Rgba c0, Vec to, Rgba c1) {
    Paint p(c0);
    p.kind_ = Kind::Linear;
    p.c1_ = c1;
    p.p0_ = from;
    p.p1_ = to;
    return p;
}
Paint Paint::Radial(Vec centre, float radius, Rgba inner, Rgba outer) {
    Paint p(inner);
    p.kind_ = Kind::Radial;
    p.c1_ = outer;
    p.p0_ = centre;
    // Keeps At from dividing by zero when the radius is 0.
    p.radius_ = std::max(radius, 1e-4f);
    return p;
}
Rgba Paint::At(Vec p) const {
    switch (kind_) {
        case Kind::Solid: return c0_;
        case Kind::Linear: {
            Vec d = p1_ - p0_;
            float len2 = std::max(Dot(d, d), 1e-8f);
            // Projects the point onto the line between the two ends; the clamp extends the end
            // colours beyond them. From (0, 0) to (0, 10), the point (3, 4) gives 40 / 100 = 0.4.
            // If both ends coincide, t is 0 and the first colour is used.
            float t = std::clamp(Dot(p - p0_, d) / len2, 0.f, 1.f);
            return Mix(c0_, c1_, t);
        }
        case Kind::Radial: {
            float t = std::clamp(Length(p - p0_) / radius_, 0.f, 1.f);
            return Mix(c0_, c1_, t);
        }
    }
    return c0_;
}

// An empty list yields an inverted box, with x0 above x1.
Box BoundsOf(const std::vector<Vec>& pts, float pad) {
    Box b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
          std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return {b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad};
}

namespace sdf {
float Circle(Vec p, Vec c, float r) { return Length(p - c) - r; }
float Ellipse(Vec p, Vec c, float rx, float ry) {
    // The usual first-order estimate; exact on the axes and close enough elsewhere for a soft edge.
    Vec q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    Vec q2{(p.x - c.x) / (rx * rx), (p.y - c.y) / (ry * ry)};
    float k0 = Length(q), k1 = Length(q2);
    // At the centre both lengths are 0 and the formula would be 0 / 0, so the true distance to the
    // nearest edge is returned.
    if (k1 < 1e-8f) return -std::min(rx, ry);
    return k0 * (k0 - 1) / k1;
}
float RoundBox(Vec p, Vec centre, Vec half, float radius) {
    // A radius larger than half a side is reduced, so an oversized value gives a pill shape.
    // Worked example: with half size 10 x 5 and radius 2, a point 13 to the right of the centre
    // has qx = 5 and qy = -3, so the distance is 5 + 0 - 2 = 3.
    radius = std::min({radius, half.x, half.y});
    float qx = std::abs(p.x - centre.x) - half.x + radius;
    float qy = std::abs(p.y - centre.y) - half.y + radius;
    float outside = Length({std::max(qx, 0.f), std::max(qy, 0.f)});
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}
float Capsule(Vec p, Vec a, Vec b, float radius) {
    Vec pa = p - a, ba = b - a;
    // h is the nearest point's position along the segment, from 0 to 1. When a equals b the floor
    // avoids a division by zero and the shape becomes a circle.
    float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-8f), 0.f, 1.f);
    return Length(pa - ba * h) - radius;
}
float Polygon(Vec p, const std::vector<Vec>& v) {
    const std::size_t n = v.size();
    // Fewer than three corners counts as far outside everywhere, so nothing is painted.
    if (n < 3) return 1e9f;
    float d = Dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        Vec e = v[j] - v[i], w = p - v[i];
        Vec b = w - e * std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-8f), 0.f, 1.f);
        // Distances stay squared in the loop so that one square root at the end is enough.
        d = std::min(d, Dot(b, b));
        // Counts the edges crossed by a ray towards larger x; an odd count means inside. Comparing
        // both ends with the same strict test counts a shared corner only once and skips
        // horizontal edges, which would otherwise divide by zero.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}
}  // namespace sdf

Canvas::Canvas(int w, int h) : Canvas(w, h, 0, h) {}

// Sides are raised to at least 1 and the band is clamped to the picture; an end before the start
// gives an empty band. The buffer has four floats per pixel and starts fully transparent.
Canvas::Canvas(int w, int h, int bandY0, int bandY1)
    : w_(std::max(w, 1)), h_(std::max(h, 1)), by0_(std::clamp(bandY0, 0, h_)), by1_(std::clamp(bandY1, by0_, h_)),
      vw_(static_cast<float>(w_)), vh_(static_cast<float>(h_)),
      buf_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(by1_ - by0_) * 4, 0.f) {}

// Uses one scale for both axes so shapes keep their proportions, and centres the view in the space
// left over. A 100 x 100 view on a 200 x 100 picture gets scale 1 and a margin of 50 on the left
// and right. Both arguments must be above zero.
void Canvas::SetView(float vw, float vh) {
    vw_ = vw;
    vh_ = vh;
    s_ = std::min(w_ / vw, h_ / vh);
    ox_ = (w_ - vw * s_) * 0.5f;
    oy_ = (h_ - vh * s_) * 0.5f;
}

void Canvas::FillAll(const Paint& paint) {
    // The whole picture expressed in view units, so the margins outside the view are painted too.
    Box all{-ox_ / s_, -oy_ / s_, (w_ - ox_) / s_, (h_ - oy_) / s_};
    Fill(all, [](Vec) { return -1e9f; }, paint);
}

void Canvas::Circle(Vec c, float r, const Paint& paint, float feather) {
    Fill(Around(c, r + feather), [&](Vec p) { return sdf::Circle(p, c, r); }, paint, feather);
}

void Canvas::Ellipse(Vec c, float rx, float ry, const Paint& paint, float feather) {
    Box b{c.x - rx - feather, c.y - ry - feather, c.x + rx + feather, c.y + ry + feather};
    Fill(b, [&](Vec p) { return sdf::Ellipse(p, c, rx, ry); }, paint, feather);
}

void Canvas::RoundRect(float x, float y, float w, float h, float radius, const Paint& paint, float feather) {
    Vec centre{x + w / 2, y + h / 2}, half{w / 2, h / 2};
    Fill({x - feather, y - feather, x + w + feather, y + h + feather},
         [&](Vec p) { return sdf::RoundBox(p, centre, half, radius); }, paint, feather);
}

void Canvas::Line(Vec a, Vec b, float width, const Paint& paint) {
    float r = width / 2;
    Box box{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
    Fill(box, [&](Vec p) { return sdf::Capsule(p, a, b, r); }, paint);
}

// A single point gives a round dot, and `closed` has no effect with fewer than three points.
void Canvas::Polyline(const std::vector<Vec>& pts, float width, const Paint& paint, bool closed) {
    if (pts.empty()) return;
    float r = width / 2;
    // One union field, so translucent strokes do not darken where segments overlap.
    auto field = [&](Vec p) {
        float d = sdf::Circle(p, pts[0], r);
        for (std::size_t i = 1; i < pts.size(); ++i) d = std::min(d, sdf::Capsule(p, pts[i - 1], pts[i], r));
        if (closed && pts.size() > 2) d = std::min(d, sdf::Capsule(p, pts.back(), pts[0], r));
        return d;
    };
    Fill(BoundsOf(pts, r), field, paint);
}

// Subtracting `round` pushes the outline outwards by that much and rounds the corners, so the
// shape ends up larger than its points and the box is padded to match.
void Canvas::Polygon(const std::vector<Vec>& pts, const Paint& paint, float round, float feather) {
    Fill(BoundsOf(pts, round + feather), [&](Vec p) { return sdf::Polygon(p, pts) - round; }, paint, feather);
}

// r is the middle of the band: r = 28 with width 18 covers radii 19 to 37.
void Canvas::Ring(Vec c, float r, float width, const Paint& paint) {
    Fill(Around(c, r + width), [&](Vec p) { return std::abs(Length(p - c) - r) - width / 2; }, paint);
}

void Canvas::Arc(Vec c, float r, float width, float a0, float a1, const Paint& paint) {
    if (a1 < a0) std::swap(a0, a1);
    Vec e0 = c + Vec{std::cos(a0), std::sin(a0)} * r;
    Vec e1 = c + Vec{std::cos(a1), std::sin(a1)} * r;
    float half = width / 2;
    auto field = [&](Vec p) {
        // atan2 returns -pi to pi, while the arc may start beyond that, so whole turns are added
        // until the angle reaches a0. With a0 = 1.1 pi, a point at -0.75 pi becomes 1.25 pi.
        float ang = std::atan2(p.y - c.y, p.x - c.x);
        while (ang < a0) ang += 2 * kPi;
        if (ang <= a1) return std::abs(Length(p - c) - r) - half;
        // Outside the span the distance is taken to the nearer end point, which gives round caps
        // reaching half the width past each end.
        return std::min(Length(p - e0), Length(p - e1)) - half;
    };
    Fill(Around(c, r + width), field, paint);
}

// Paints a stroke of varying thickness in two passes. The first finds the best segment for each
// pixel, the second shades each covered pixel once, so overlapping segments never blend twice.
// `shade` receives the position along the path from 0 to 1 and the position across it from -1 to
// 1, where positive is the right-hand side on screen when following the points.
void Canvas::Tube(const std::vector<Vec>& pts, const std::vector<float>& radius,
                  const std::function<Rgba(float, float)>& shade) {
    const std::size_t n = std::min(pts.size(), radius.size());
    if (n < 2) return;
    std::vector<float> along(n, 0.f);
    // Position is measured by length, not by point index, so unevenly spaced points do not stretch
    // a pattern. With segments of 30 and 10, the middle of the second is 35 / 40 = 0.875.
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Length(pts[i] - pts[i - 1]);
    const float total = std::max(along.back(), 1e-6f);
    float rmax = *std::max_element(radius.begin(), radius.begin() + static_cast<long>(n));
    // Two extra pixels, converted to view units, leave room for the soft edge.
    Box b = BoundsOf(pts, rmax + 2.f / s_);
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0 * s_ + ox_)));
    const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(b.x1 * s_ + ox_)));
    const int y0 = std::max(by0_, static_cast<int>(std::floor(b.y0 * s_ + oy_)));
    const int y1 = std::min(by1_ - 1, static_cast<int>(std::ceil(b.y1 * s_ + oy_)));
    if (x1 < x0 || y1 < y0) return;
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    struct Best {
        float d = 1e9f, t = 0, u = 0;
    };
    std::vector<Best> best(static_cast<std::size_t>(bw) * bh);
    const float inv = 1.f / s_;
    // Each segment only touches its own bounds, so a long body costs little more than its area.
    for (std::size_t i = 1; i < n; ++i) {
        Vec a = pts[i - 1], e = pts[i] - a;
        float len2 = std::max(Dot(e, e), 1e-8f), len = std::sqrt(len2);
        float r = std::max(radius[i - 1], radius[i]) + 2.f / s_;
        int sx0 = std::max(x0, static_cast<int>(std::floor((std::min(a.x, pts[i].x) - r) * s_ + ox_)));
        int sx1 = std::min(x1, static_cast<int>(std::ceil((std::max(a.x, pts[i].x) + r) * s_ + ox_)));
        int sy0 = std::max(y0, static_cast<int>(std::floor((std::min(a.y, pts[i].y) - r) * s_ + oy_)));
        int sy1 = std::min(y1, static_cast<int>(std::ceil((std::max(a.y, pts[i].y) + r) * s_ + oy_)));
        for (int y = sy0; y <= sy1; ++y) {
            for (int x = sx0; x <= sx1; ++x) {
                // Samples at the pixel's centre, converted back to view units.
                Vec p{(x + 0.5f - ox_) * inv, (y + 0.5f - oy_) * inv};
                Vec w = p - a;
                float h = std::clamp(Dot(w, e) / len2, 0.f, 1.f);
                Vec off = w - e * h;
                float rad = radius[i - 1] + (radius[i] - radius[i - 1]) * h;
                float d = Length(off) - rad;
                Best& bb = best[static_cast<std::size_t>(y - y0) * bw + (x - x0)];
                // Keeps the segment with the smallest signed distance, so where thick parts
                // overlap the one the pixel lies deepest in decides the shading.
                if (d < bb.d) {
                    float side = (e.x * off.y - e.y * off.x) >= 0 ? 1.f : -1.f;
                    bb = {d, (along[i - 1] + h * len) / total,
                          std::clamp(side * Length(off) / std::max(rad, 1e-4f), -1.f, 1.f)};
                }
            }
        }
    }
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bw; ++x) {
            const Best& bb = best[static_cast<std::size_t>(y) * bw + x];
            // Distance in pixels becomes coverage: an edge through the pixel centre gives 0.5, and
            // half a pixel further in gives 1. Pixels no segment reached still hold 1e9 and come
            // out as 0.
            float cov = std::clamp(0.5f - bb.d * s_, 0.f, 1.f);
            if (cov <= 0) continue;
            Plot(static_cast<std::size_t>(y + y0 - by0_) * w_ + (x + x0), shade(bb.t, bb.u), cov);
        }
    }
}

Bitmap Canvas::ToBitmap() const {
    Bitmap bm;
    bm.w = w_;
    bm.h = h_;
    // Rows outside this canvas's band stay transparent.
    bm.px.assign(static_cast<std::size_t>(w_) * h_, 0);
    WriteRows(bm);
    return bm;
}

void Canvas::WriteRows(Bitmap& into) const {
    // Written so that a NaN from a degenerate shape comes out as 0 rather than undefined.
    auto byte = [](float v) { return static_cast<uint32_t>((v > 0 ? (v < 1 ? v : 1.f) : 0.f) * 255.f + 0.5f); };
    const std::size_t first = static_cast<std::size_t>(by0_) * w_;
    const std::size_t count = static_cast<std::size_t>(by1_ - by0_) * w_;
    // Writes nothing unless the bitmap has this picture's full size. Only the band's own rows are
    // touched, so several bands can fill one bitmap in turn.
    if (into.w != w_ || into.h != h_ || into.px.size() < first + count) return;
    for (std::size_t i = 0; i < count; ++i) {
        const float* d = &buf_[i * 4];
        float a = d[3];
        // Written as a negated test so that a NaN alpha also ends up transparent. Near-zero alpha
        // is caught here because the colours are divided by it below.
        if (!(a > 1e-5f)) {
            into.px[first + i] = 0;
            continue;
        }
        // Dividing by alpha undoes the premultiplication: red 0.25 at alpha 0.5 becomes 0.5,
        // stored as 128.
        into.px[first + i] = byte(a) << 24 | byte(d[0] / a) << 16 | byte(d[1] / a) << 8 | byte(d[2] / a);
    }
}

}  // namespace art
