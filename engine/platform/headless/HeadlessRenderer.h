#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/sdl/SdlRenderer.h"

namespace engine {

// Renders into an offscreen surface through SDL's software renderer: no window,
// no display. Only draws when Render() (or a screenshot) is asked for.
class HeadlessRenderer : public RenderBackend {
public:
    // Null with a reason when the surface or renderer cannot be made.
    static std::unique_ptr<HeadlessRenderer> Create(int width, int height, std::string& error);
    static std::unique_ptr<HeadlessRenderer> Create(std::string& error) { return Create(1080, 1920, error); }
    ~HeadlessRenderer() override;

    void Render() override { drawer_->Render(); }
    bool SaveScreenshot(const std::string& path, std::string& error) override { return drawer_->SaveScreenshot(path, error); }
    bool DrawRegion(const Rect& region, const GameObject* hidden, Pixels& out) override { return drawer_->DrawRegion(region, hidden, out); }
    float DrawnTextSize(const GameObject& o) override { return drawer_->DrawnTextSize(o); }

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // The pixel of the last frame as 0xAARRGGBB.
    uint32_t PixelAt(int x, int y);
    SdlRenderer& drawer() { return *drawer_; }
    SDL_Surface* surface() { return surface_; }

private:
    HeadlessRenderer() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
};

}  // namespace engine
