/*
 * Draws rectangles, rounded boxes, textures and triangle fans on one SDL renderer, in output
 * pixels with y down. Plain rectangles and unrotated textures take SDL's direct calls; rotated or
 * curved shapes become fans in a unit square with y up, which FillUnitPolygon flips, scales, spins
 * and sends as one geometry call. RadialFill only computes such a fan, for the caller to pass on.
 * The vertex and index buffers are members reused between calls, so a Painter serves one drawing
 * call at a time.
 */
#include "engine/platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
}

// Turning the point (1, 0) by 90 degrees about (0, 0) gives (0, -1), which is straight up on
// screen.
SDL_FPoint Spin::Apply(SDL_FPoint p) const {
    if (degrees == 0) return p;
    float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    float dx = p.x - pivot.x, dy = p.y - pivot.y;
    // Screen y points down, so a visually counter-clockwise turn flips the sine's sign.
    return {pivot.x + dx * c + dy * s, pivot.y - dx * s + dy * c};
}

// alphaScale is applied before clamping, so a product above 1 still ends at 255. Rounding is to
// nearest: 0.5 becomes 127.5 and then 128.
SDL_Color Painter::ToSdl(Color c, float alphaScale) {
    auto to8 = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {to8(c.r), to8(c.g), to8(c.b), to8(c.a * alphaScale)};
}

void Painter::FillRect(const SDL_FRect& rect, SDL_Color c, const Spin& spin) {
    if (c.a == 0) return;
    if (spin.none()) {
        // Opaque fills need no blending, which is much faster in software.
        SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r_, &rect);
        return;
    }
    // The centre and four corners form a closed fan of four triangles, whose vertices can be spun
    // one by one.
    FillUnitPolygon({{0.5f, 0.5f}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}, rect, nullptr, c, spin, true);
}

void Painter::FillRounded(const SDL_FRect& rect, float radius, SDL_Color c, const Spin& spin) {
    // Capping at half the shorter side keeps the corner arcs from overlapping: a 40x10 box asked
    // for radius 8 gets 5. Below 0.75 pixel the curve would not show, so a plain rectangle is
    // drawn.
    radius = std::min({radius, rect.w / 2, rect.h / 2});
    if (radius < 0.75f) return FillRect(rect, c, spin);
    if (c.a == 0) return;
    // A fan from the centre around four quarter circles.
    int steps = std::clamp(static_cast<int>(radius / 2), 4, 16);
    std::vector<Vector2> unit{{0.5f, 0.5f}};
    // Arc centres go counter-clockwise from the top right, matching the angles below: q = 0 sweeps
    // 0 to 90 degrees, q = 1 sweeps 90 to 180. This order keeps the rim continuous; the straight
    // sides are the gaps between arcs.
    const float cx[4] = {rect.w - radius, radius, radius, rect.w - radius};
    const float cy[4] = {rect.h - radius, rect.h - radius, radius, radius};  // y up inside the rect
    for (int q = 0; q < 4; ++q)
        for (int i = 0; i <= steps; ++i) {
            float a = (q * 90.f + 90.f * i / steps) * kPi / 180;
            unit.push_back({(cx[q] + radius * std::cos(a)) / rect.w, (cy[q] + radius * std::sin(a)) / rect.h});
        }
    FillUnitPolygon(unit, rect, nullptr, c, spin, true);
}

void Painter::DrawTexture(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color tint, const Spin& spin,
                          SDL_RendererFlip flip) {
    if (!tex || tint.a == 0) return;
    // Colour and alpha modulation stay on the texture after a draw, so both are set each time a
    // texture is drawn here.
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    if (spin.none() && flip == SDL_FLIP_NONE) {
        // A texture made at its drawn size is placed on whole pixels, so it is blitted rather than scaled.
        int tw = 0, th = 0;
        if (src) {
            tw = src->w, th = src->h;
        } else {
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        }
        SDL_FRect d = dst;
        if (std::abs(tw - dst.w) < 1 && std::abs(th - dst.h) < 1) d = {std::round(dst.x), std::round(dst.y), float(tw), float(th)};
        SDL_RenderCopyF(r_, tex, src, &d);
        return;
    }
    // SDL wants the rotation centre relative to dst and turns clockwise for positive angles, hence
    // the subtraction and the negated degrees.
    SDL_FPoint centre{spin.pivot.x - dst.x, spin.pivot.y - dst.y};
    SDL_RenderCopyExF(r_, tex, src, &dst, -spin.degrees, &centre, flip);
}

void Painter::FillUnitPolygon(const std::vector<Vector2>& unit, const SDL_FRect& rect, SDL_Texture* tex, SDL_Color c, const Spin& spin,
                              bool closed) {
    if (unit.size() < 3 || c.a == 0) return;
    verts_.clear();
    idx_.clear();
    for (auto& u : unit) {
        SDL_FPoint p = spin.Apply({rect.x + u.x * rect.w, rect.y + (1 - u.y) * rect.h});
        verts_.push_back({p, c, {u.x, 1 - u.y}});
    }
    int n = static_cast<int>(unit.size());
    // Five points give (0,1,2), (0,2,3), (0,3,4); closing adds (0,4,1). An open fan leaves that
    // last wedge empty, which is what a partial radial fill needs.
    for (int i = 1; i + 1 < n; ++i) idx_.insert(idx_.end(), {0, i, i + 1});
    if (closed && n > 3) idx_.insert(idx_.end(), {0, n - 1, 1});
    if (tex) SDL_SetTextureColorMod(tex, 255, 255, 255), SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderGeometry(r_, tex, verts_.data(), static_cast<int>(verts_.size()), idx_.data(), static_cast<int>(idx_.size()));
}

void Painter::Triangles(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
    if (v.empty() || idx.empty()) return;
    SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

std::vector<Vector2> Painter::RadialFill(float amount, int origin, bool clockwise) {
    // An amount of zero returns the centre alone, and FillUnitPolygon draws nothing for fewer than
    // three points.
    amount = Clamp01(amount);
    std::vector<Vector2> out{{0.5f, 0.5f}};
    if (amount <= 0) return out;
    const float startDeg[4] = {90, 0, 270, 180};
    // The double modulo brings a negative origin into range too: -1 becomes 3.
    float start = startDeg[((origin % 4) + 4) % 4];
    float dir = clockwise ? -1.f : 1.f;
    float sweep = amount * 360;
    // The edge of the square at each angle; corners are added so the edges stay straight.
    auto edge = [&](float t) {
        float a = (start + dir * t) * kPi / 180;
        float cs = std::cos(a), sn = std::sin(a);
        // Stretches the ray until its longer component is 0.5, so 0 degrees lands on (1, 0.5) and
        // 45 degrees on the corner (1, 1).
        float k = 0.5f / std::max(std::abs(cs), std::abs(sn));
        return Vector2{0.5f + cs * k, 0.5f + sn * k};
    };
    std::vector<float> ts{0, sweep};
    for (int corner = 0; corner < 4; ++corner) {
        float cornerDeg = 45.f + 90.f * corner;
        // Degrees travelled from the start to this corner; adding 720 keeps the fmod argument
        // positive. Clockwise from the top, the 45-degree corner gives (45 - 90) * -1 + 720 = 765,
        // so 45. A quarter fill sweeps 90 and therefore includes it.
        float t = std::fmod((cornerDeg - start) * dir + 720.f, 360.f);
        if (t > 0 && t < sweep) ts.push_back(t);
    }
    // Corners were appended after the end angle; the fan needs its rim in sweep order.
    std::sort(ts.begin(), ts.end());
    for (float t : ts) out.push_back(edge(t));
    return out;
}

}  // namespace engine
