#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A rotation about a pixel point, counter-clockwise as seen on screen.
struct Spin {
    float degrees = 0;
    SDL_FPoint pivot{0, 0};
    bool none() const { return degrees == 0; }
    SDL_FPoint Apply(SDL_FPoint p) const;
};

// Drawing primitives in output pixels (y down) on one SDL renderer.
class Painter {
public:
    explicit Painter(SDL_Renderer* r) : r_(r) {}

    void FillRect(const SDL_FRect& rect, SDL_Color c, const Spin& spin = {});
    void FillRounded(const SDL_FRect& rect, float radius, SDL_Color c, const Spin& spin = {});
    // A texture (or the part `src` of it) into `dst`, tinted.
    void DrawTexture(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color tint, const Spin& spin = {},
                     SDL_RendererFlip flip = SDL_FLIP_NONE);
    // A fan around its first point, given in the unit square of `rect` (x right,
    // y up); `closed` joins the last point back to the first of the rim.
    // Textured with the matching part of `tex` when given.
    void FillUnitPolygon(const std::vector<Vector2>& unit, const SDL_FRect& rect, SDL_Texture* tex, SDL_Color c, const Spin& spin,
                         bool closed);
    // Raw coloured triangles (lines, particles), batched in one call.
    void Triangles(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx);

    // The filled part of a radial fill in the unit square: origin 0 top, 1 right,
    // 2 bottom, 3 left; first point the centre.
    static std::vector<Vector2> RadialFill(float amount, int origin, bool clockwise);

    static SDL_Color ToSdl(Color c, float alphaScale = 1);

private:
    SDL_Renderer* r_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
};

}  // namespace engine
