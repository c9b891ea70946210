/*
 * Computes rounded-rectangle textures on the CPU and keeps them by size, radius and colour.
 * Rounded stamps an entry with the frame counter at each use; EndFrame advances the counter and
 * destroys stale entries, so ageing depends on calling it once per frame. The cache owns its
 * textures, and a returned pointer may die in a later EndFrame.
 */
#include "engine/platform/sdl/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

ShapeCache::~ShapeCache() {
    for (auto& [k, e] : map_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* ShapeCache::Rounded(int w, int h, int radius, uint32_t rgb) {
    if (w < 1 || h < 1 || w > 8192 || h > 8192) return nullptr;
    // Clamping before the key is built lets radius 50 and radius 10 on a 40x20 shape share one
    // entry.
    radius = std::clamp(radius, 0, std::min(w, h) / 2);
    rgb &= 0xFFFFFFu;
    auto key = std::make_tuple(w, h, radius, rgb);
    auto it = map_.find(key);
    if (it != map_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFF000000u | rgb);
    // Coverage of each corner pixel, sampled 4x4 for a smooth edge.
    const float r = static_cast<float>(radius);
    for (int y = 0; y < radius; ++y)
        for (int x = 0; x < radius; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    float dx = r - (x + (sx + 0.5f) / 4), dy = r - (y + (sy + 0.5f) / 4);
                    if (dx * dx + dy * dy <= r * r) ++inside;
                }
            // For example, 8 of 16 samples inside give alpha 128.
            uint32_t a = static_cast<uint32_t>(std::lround(inside * 255.0 / 16));
            uint32_t v = (a << 24) | rgb;
            px[static_cast<size_t>(y) * w + x] = v;
            px[static_cast<size_t>(y) * w + (w - 1 - x)] = v;
            px[static_cast<size_t>(h - 1 - y) * w + x] = v;
            px[static_cast<size_t>(h - 1 - y) * w + (w - 1 - x)] = v;
        }
    Entry e;
    e.lastUsed = frame_;
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (e.texture) {
        SDL_UpdateTexture(e.texture, nullptr, px.data(), w * 4);
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed texture is stored as null too, so it is not rebuilt at each request.
    map_.emplace(key, e);
    return e.texture;
}

void ShapeCache::EndFrame(int keepFrames) {
    ++frame_;
    // With keepFrames 120, an unused entry goes 121 to 150 frames after its last use.
    if (frame_ % 30 != 0) return;
    for (auto it = map_.begin(); it != map_.end();) {
        if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = map_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
