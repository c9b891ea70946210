#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>
#include <unordered_map>

namespace engine {

// Picture textures by (name, pixel width, pixel height): each picture is asked for
// at the size it is drawn, since scaling at draw time costs far more than a lookup.
// Bounded in bytes: past the budget the least recently drawn textures go, except those
// drawn in the current frame (a frame that needs more than the budget still gets it all).
class PictureCache {
public:
    static constexpr const char* kBudgetSetting = "picture_cache_mib";
    static constexpr double kDefaultBudgetMiB = 48;

    // The budget comes from the setting (MiB), or the default.
    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture at w x h pixels, or null when the source does not know the name;
    // `grey` gives it in shades of grey of the same lightness (the disabled look).
    SDL_Texture* Get(const std::string& name, int w, int h, bool grey = false);
    // Drops textures not drawn in the last `keepFrames` frames (resizes, finished scenes).
    void EndFrame(int keepFrames = 120);
    void Clear();
    std::size_t size() const { return map_.size(); }
    // Bytes of pixels held in textures now, and the most ever held.
    std::size_t bytes() const { return bytes_; }
    std::size_t peakBytes() const { return peakBytes_; }
    std::size_t budget() const { return budget_; }
    void SetBudget(std::size_t bytes);

private:
    struct Key {
        std::string name;
        int w, h;
        bool grey = false;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.name) ^ (static_cast<std::size_t>(k.w) * 0x9E3779B1u) ^ (static_cast<std::size_t>(k.h) << 20) ^ (k.grey ? 0x5bd1e995u : 0u);
        }
    };
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: the name is unknown (asked once)
        std::uint64_t lastUsed = 0;
        std::size_t bytes = 0;
        std::list<Key>::iterator age;
    };
    using Map = std::unordered_map<Key, Entry, KeyHash>;
    void Erase(Map::iterator it);
    void Trim(std::size_t limit);

    SDL_Renderer* renderer_;
    Map map_;
    std::list<Key> lru_;  // most recently drawn first
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t peakBytes_ = 0;
    std::size_t budget_;
    Key probe_;
    std::vector<uint32_t> greyed_;
};

}  // namespace engine
