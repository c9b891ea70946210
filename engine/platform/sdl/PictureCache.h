#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

// Picture textures by (name, pixel width, pixel height): each picture is asked for
// at the size it is drawn, since scaling at draw time costs far more than a lookup.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture at w x h pixels, or null when the source does not know the name.
    SDL_Texture* Get(const std::string& name, int w, int h);
    // Drops textures not drawn in the last `keepFrames` frames (resizes, finished scenes).
    void EndFrame(int keepFrames = 120);
    void Clear();
    std::size_t size() const { return map_.size(); }

private:
    struct Key {
        std::string name;
        int w, h;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.name) ^ (static_cast<std::size_t>(k.w) * 0x9E3779B1u) ^ (static_cast<std::size_t>(k.h) << 20);
        }
    };
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: the name is unknown (asked once)
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> map_;
    std::uint64_t frame_ = 0;
    Key probe_;
};

}  // namespace engine
