#include "engine/platform/sdl/PictureCache.h"

#include "engine/platform/Pictures.h"

namespace engine {

PictureCache::~PictureCache() { Clear(); }

void PictureCache::Clear() {
    for (auto& [k, e] : map_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    map_.clear();
}

SDL_Texture* PictureCache::Get(const std::string& name, int w, int h) {
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    // A reused probe key keeps the hit path free of allocations.
    probe_.name.assign(name);
    probe_.w = w;
    probe_.h = h;
    auto it = map_.find(probe_);
    if (it != map_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    Entry e;
    e.lastUsed = frame_;
    int pw = 0, ph = 0;
    const uint32_t* px = PictureSource::get ? PictureSource::get(name, w, h, pw, ph) : nullptr;
    if (px && pw > 0 && ph > 0) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
        if (e.texture) {
            SDL_UpdateTexture(e.texture, nullptr, px, pw * 4);
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
    }
    map_.emplace(probe_, e);
    return e.texture;
}

void PictureCache::EndFrame(int keepFrames) {
    ++frame_;
    if (frame_ % 30 != 0) return;  // a sweep every so often is enough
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
