#include "engine/platform/sdl/PictureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Settings.h"
#include "engine/platform/Pictures.h"

namespace engine {

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    double mib = Settings::GetDouble(kBudgetSetting, kDefaultBudgetMiB);
    if (!std::isfinite(mib) || mib <= 0 || mib > 64 * 1024) mib = kDefaultBudgetMiB;
    budget_ = static_cast<std::size_t>(mib * 1024 * 1024);
}

PictureCache::~PictureCache() { Clear(); }

void PictureCache::Clear() {
    for (auto& [k, e] : map_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    map_.clear();
    lru_.clear();
    bytes_ = 0;
}

void PictureCache::SetBudget(std::size_t bytes) {
    budget_ = bytes;
    Trim(bytes);
}

SDL_Texture* PictureCache::Get(const std::string& name, int w, int h, bool grey) {
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    // A reused probe key keeps the hit path free of allocations.
    probe_.name.assign(name);
    probe_.w = w;
    probe_.h = h;
    probe_.grey = grey;
    auto it = map_.find(probe_);
    if (it != map_.end()) {
        it->second.lastUsed = frame_;
        lru_.splice(lru_.begin(), lru_, it->second.age);
        return it->second.texture;
    }
    Entry e;
    e.lastUsed = frame_;
    int pw = 0, ph = 0;
    const uint32_t* px = PictureSource::get ? PictureSource::get(name, w, h, pw, ph) : nullptr;
    if (px && grey && pw > 0 && ph > 0) {
        greyed_.assign(px, px + static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph));
        for (uint32_t& p : greyed_) {
            const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            const uint32_t l = (r * 54 + g * 183 + b * 19) >> 8;  // lightness by the eye's weights
            p = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
        px = greyed_.data();
    }
    if (px && pw > 0 && ph > 0) {
        // Room is made before the new texture exists, so the cache never holds more than its budget
        // unless the current frame alone needs more.
        const std::size_t need = static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph) * 4;
        Trim(budget_ > need ? budget_ - need : 0);
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
        if (e.texture) {
            SDL_UpdateTexture(e.texture, nullptr, px, pw * 4);
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            e.bytes = static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph) * 4;
        }
    }
    lru_.push_front(probe_);
    e.age = lru_.begin();
    map_.emplace(probe_, e);
    bytes_ += e.bytes;
    peakBytes_ = std::max(peakBytes_, bytes_);
    return e.texture;
}

void PictureCache::Erase(Map::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    lru_.erase(it->second.age);
    map_.erase(it);
}

void PictureCache::Trim(std::size_t limit) {
    // Oldest first; what this frame drew stays, since it is about to be (or was just) drawn.
    while (bytes_ > limit && !lru_.empty()) {
        auto it = map_.find(lru_.back());
        if (it->second.lastUsed == frame_) break;
        Erase(it);
    }
}

void PictureCache::EndFrame(int keepFrames) {
    ++frame_;
    if (frame_ % 30 != 0) return;  // a sweep every so often is enough
    for (auto it = map_.begin(); it != map_.end();) {
        auto next = std::next(it);
        if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) Erase(it);
        it = next;
    }
}

}  // namespace engine
