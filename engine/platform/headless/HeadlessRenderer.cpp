/*
 * Sets up an offscreen SDL surface with a software renderer on it, hands both to an SdlRenderer
 * for the drawing, and reads single pixels back from the surface.
 */
#include "engine/platform/headless/HeadlessRenderer.h"

namespace engine {

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::Create(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "the offscreen size must be between 1 and 16384 pixels a side, got " + std::to_string(width) + "x" + std::to_string(height);
        return nullptr;
    }
    // Owned from the start, so each early return below lets the destructor release whatever was
    // already made; that is why it tests its pointers for null.
    std::unique_ptr<HeadlessRenderer> h(new HeadlessRenderer());
    h->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!h->surface_) {
        error = std::string("cannot create the offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    h->renderer_ = SDL_CreateSoftwareRenderer(h->surface_);
    if (!h->renderer_) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    h->drawer_ = std::make_unique<SdlRenderer>(h->renderer_, false);
    h->drawer_->SetOutputSurface(h->surface_);
    return h;
}

HeadlessRenderer::~HeadlessRenderer() {
    if (RenderBackend::current == this) RenderBackend::current = nullptr;
    drawer_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it has to go before the surface does.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Outside the surface the result is 0, the same value as a fully transparent black pixel.
uint32_t HeadlessRenderer::PixelAt(int x, int y) {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    SDL_RenderFlush(renderer_);  // drawing is batched until flushed
    // The pitch is the row length in bytes and may include padding, so rows are stepped in bytes
    // before the cast to pixels.
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

}  // namespace engine
