#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "art/Bitmap.h"

namespace art {

struct Vec {
    float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float k) { return {a.x * k, a.y * k}; }
inline float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline Vec Rotate(Vec a, float rad) {
    float c = std::cos(rad), s = std::sin(rad);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}

inline constexpr float kPi = 3.14159265358979f;

// Straight (not premultiplied) colour, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};
Rgba Hex(uint32_t rgb, float alpha = 1.f);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Lighter(Rgba c, float k);  // k of the way to white
Rgba Darker(Rgba c, float k);   // k of the way to black
Rgba WithAlpha(Rgba c, float a);

// What a shape is filled with: a colour or a two-stop gradient in design units.
class Paint {
public:
    Paint(Rgba c) : c0_(c) {}  // a colour is a solid paint
    static Paint Linear(Vec from, Rgba c0, Vec to, Rgba c1);
    static Paint Radial(Vec centre, float radius, Rgba inner, Rgba outer);
    Rgba At(Vec p) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Kind kind_ = Kind::Solid;
    Rgba c0_, c1_;
    Vec p0_, p1_;
    float radius_ = 1;
};

// Axis-aligned bounds in design units.
struct Box {
    float x0, y0, x1, y1;
};
inline Box Around(Vec c, float r) { return {c.x - r, c.y - r, c.x + r, c.y + r}; }
Box BoundsOf(const std::vector<Vec>& pts, float pad = 0);

// Signed distances in design units: negative inside.
namespace sdf {
float Circle(Vec p, Vec c, float r);
float Ellipse(Vec p, Vec c, float rx, float ry);
float RoundBox(Vec p, Vec centre, Vec half, float radius);
float Capsule(Vec p, Vec a, Vec b, float radius);
float Polygon(Vec p, const std::vector<Vec>& pts);  // even-odd inside test
}  // namespace sdf

// How a fill meets what is already there: painted over, painted only where the picture
// already has alpha (patterns inside a shape), or cut out of it.
enum class Blend { Over, Atop, Erase };

// A small vector painter over a premultiplied float buffer. Every shape is a signed
// distance field, so edges are anti-aliased at any size and soft shadows come free.
class Canvas {
public:
    Canvas(int w, int h);
    // A canvas that holds only rows [bandY0, bandY1) of a w x h picture: shapes are laid out on the
    // whole picture and painted where they cross the band, so a big picture can be painted band by
    // band in a fraction of the memory (each band with the same drawing calls).
    Canvas(int w, int h, int bandY0, int bandY1);
    int W() const { return w_; }
    int H() const { return h_; }

    // Maps a vw x vh design space onto the bitmap with one uniform scale, centred.
    void SetView(float vw, float vh);
    float ViewW() const { return vw_; }
    float ViewH() const { return vh_; }
    float Scale() const { return s_; }
    void SetBlend(Blend b) { blend_ = b; }
    // Moves the design origin, so a painter written for (0, 0) can draw anywhere.
    void Offset(Vec by) {
        ox_ += by.x * s_;
        oy_ += by.y * s_;
    }

    // The core fill: colour(p) where sdf(p) < 0, feathered by `feather` design units.
    template <class Sdf, class Col>
    void FillFn(Box bounds, Sdf&& sdf, Col&& colour, float feather = 0);
    template <class Sdf>
    void Fill(Box bounds, Sdf&& sdf, const Paint& paint, float feather = 0) {
        FillFn(bounds, sdf, [&](Vec p) { return paint.At(p); }, feather);
    }
    // A blurred, offset copy of a shape in translucent black, drawn before the shape.
    template <class Sdf>
    void Shadow(Box bounds, Sdf&& sdf, Vec offset, float blur, float opacity = 0.3f);

    void FillAll(const Paint& paint);
    void Circle(Vec c, float r, const Paint& paint, float feather = 0);
    void Ellipse(Vec c, float rx, float ry, const Paint& paint, float feather = 0);
    void RoundRect(float x, float y, float w, float h, float radius, const Paint& paint, float feather = 0);
    void Line(Vec a, Vec b, float width, const Paint& paint);
    void Polyline(const std::vector<Vec>& pts, float width, const Paint& paint, bool closed = false);
    void Polygon(const std::vector<Vec>& pts, const Paint& paint, float round = 0, float feather = 0);
    void Ring(Vec c, float r, float width, const Paint& paint);
    // Angles in radians, clockwise on screen from +x; round caps.
    void Arc(Vec c, float r, float width, float a0, float a1, const Paint& paint);
    // A tube of varying radius through pts; shade gets t (0 at pts[0] .. 1) and u (-1..1 across).
    void Tube(const std::vector<Vec>& pts, const std::vector<float>& radius,
              const std::function<Rgba(float t, float u)>& shade);

    Bitmap ToBitmap() const;
    // Writes this canvas's rows into `into` (a w x h bitmap), at their place in the picture.
    void WriteRows(Bitmap& into) const;

private:
    void Plot(std::size_t i, const Rgba& c, float cov);

    int w_, h_;
    int by0_, by1_;  // the rows this canvas holds
    float s_ = 1, ox_ = 0, oy_ = 0, vw_, vh_;
    Blend blend_ = Blend::Over;
    std::vector<float> buf_;  // premultiplied RGBA
};

// Inline: it runs for every covered pixel of every shape.
inline void Canvas::Plot(std::size_t i, const Rgba& c, float cov) {
    const float a = c.a * cov;
    if (a <= 0) return;
    float* d = &buf_[i * 4];
    switch (blend_) {
        case Blend::Over:
            if (a >= 1) {
                d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = 1;
                return;
            }
            d[0] = c.r * a + d[0] * (1 - a);
            d[1] = c.g * a + d[1] * (1 - a);
            d[2] = c.b * a + d[2] * (1 - a);
            d[3] = a + d[3] * (1 - a);
            return;
        case Blend::Atop: {
            const float da = d[3];
            d[0] = c.r * a * da + d[0] * (1 - a);
            d[1] = c.g * a * da + d[1] * (1 - a);
            d[2] = c.b * a * da + d[2] * (1 - a);
            return;
        }
        case Blend::Erase:
            for (int k = 0; k < 4; ++k) d[k] *= 1 - a;
            return;
    }
}

template <class Sdf, class Col>
void Canvas::FillFn(Box b, Sdf&& sdf, Col&& colour, float feather) {
    const float pad = feather + 2.f / s_;
    const int x0 = std::max(0, static_cast<int>(std::floor((b.x0 - pad) * s_ + ox_)));
    const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil((b.x1 + pad) * s_ + ox_)));
    const int y0 = std::max(by0_, static_cast<int>(std::floor((b.y0 - pad) * s_ + oy_)));
    const int y1 = std::min(by1_ - 1, static_cast<int>(std::ceil((b.y1 + pad) * s_ + oy_)));
    const float inv = 1.f / s_;
    const float soft = 1.f + feather * s_;  // edge width in pixels
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vec p{(x + 0.5f - ox_) * inv, (y + 0.5f - oy_) * inv};
            float cov = 0.5f - sdf(p) * s_ / soft;
            if (cov <= 0) continue;
            if (cov > 1) cov = 1;
            if (feather > 0) cov = cov * cov * (3 - 2 * cov);
            Plot(static_cast<std::size_t>(y - by0_) * w_ + x, colour(p), cov);
        }
    }
}

template <class Sdf>
void Canvas::Shadow(Box b, Sdf&& sdf, Vec off, float blur, float opacity) {
    Box moved{b.x0 + off.x - blur, b.y0 + off.y - blur, b.x1 + off.x + blur, b.y1 + off.y + blur};
    Rgba shade{0.05f, 0.04f, 0.1f, opacity};
    FillFn(moved, [&](Vec p) { return sdf(p - off); }, [&](Vec) { return shade; }, blur);
}

}  // namespace art
