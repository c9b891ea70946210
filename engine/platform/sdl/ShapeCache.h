#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace engine {

// Rounded rectangles with smooth edges, made once per pixel size and colour: an
// untinted blit is far cheaper than rasterising triangles (or tinting) in software.
class ShapeCache {
public:
    explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Null when the texture cannot be made (the caller falls back to triangles).
    SDL_Texture* Rounded(int w, int h, int radius, uint32_t rgb);
    void EndFrame(int keepFrames = 120);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::map<std::tuple<int, int, int, uint32_t>, Entry> map_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
