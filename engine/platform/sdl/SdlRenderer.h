#pragma once
#include <SDL2/SDL.h>

#include <string>

#include "engine/Engine.h"
#include "engine/platform/sdl/Letterbox.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/PictureCache.h"
#include "engine/platform/sdl/ShapeCache.h"
#include "engine/platform/sdl/TextCache.h"

namespace engine {

class GameObject;
class Image;
class Text;

// Draws the whole tree on an SDL renderer: world space through the main camera
// first, then every canvas in drawing order, letterboxed into the output. The
// window and the headless surface share this code.
class SdlRenderer : public RenderBackend {
public:
    // A control drawn disabled turns grey of the same lightness and its labels fade this much.
    static constexpr float kDisabledTextAlpha = 0.75f;
    // Does not take ownership of `renderer`; `present` shows each frame (windows).
    SdlRenderer(SDL_Renderer* renderer, bool present);
    ~SdlRenderer() override;

    void Render() override;
    // Writes the current frame as a PNG (drawn afresh when the output is a window).
    bool SaveScreenshot(const std::string& path, std::string& error) override;

    bool DrawRegion(const Rect& region, const GameObject* hidden, Pixels& out) override;
    float DrawnTextSize(const GameObject& o) override;

    const Letterbox& letterbox() const { return box_; }
    SDL_Renderer* renderer() const { return r_; }
    PictureCache& pictures() { return pictures_; }
    TextCache& texts() { return texts_; }

    // Writes the surface row by row, so a screenshot costs no copy of the frame.
    static bool WritePng(SDL_Surface* surface, const std::string& path, std::string& error);
    // An output that is itself a surface (headless): screenshots are written straight from it.
    void SetOutputSurface(SDL_Surface* surface) { output_ = surface; }

private:
    void DrawFrame();
    // Only what lies inside the region is drawn; `hidden_` is left out.
    void DrawFrameIn(const SDL_FRect* region, const GameObject* hidden);
    void DrawWorld();
    void DrawCanvases();
    void DrawImage(const GameObject& o, const Image& img, const Rect& rect, float alpha, const Spin& spin, bool disabled);
    void DrawText(const GameObject& o, const Text& text, const Rect& rect, float alpha, const Spin& spin, const SDL_FRect& clip);
    void DrawRounded(SDL_FRect dst, float radius, SDL_Color c, const Spin& spin);
    void SetClip(const SDL_FRect& clip);
    Spin SpinOf(const GameObject& o, const SDL_FRect& px) const;

    SDL_Renderer* r_;
    bool present_;
    bool drawn_ = false;
    SDL_Surface* output_ = nullptr;
    Letterbox box_;
    Painter painter_;
    PictureCache pictures_;
    TextCache texts_;
    ShapeCache shapes_;
    SDL_Rect clip_{};
    SDL_FRect region_{};
    bool hasRegion_ = false;
    const GameObject* hidden_ = nullptr;
    bool clipSet_ = false;
};

}  // namespace engine
