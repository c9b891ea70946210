#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

struct TextBlock {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;      // pixels
    int pixelSize = 0;     // font size used (after best fit)
};

// Rich text laid out and rasterised once per (content, style, size, wrap width,
// colour); re-rasterising every frame would cost more than all the sprites.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text laid out for a box of boxW x boxH pixels at `scale` pixels per
    // canvas unit; null when there is nothing to draw.
    const TextBlock* Get(const Text& text, float scale, int boxW, int boxH);
    void EndFrame(int keepFrames = 120);
    void Clear();
    std::size_t size() const { return map_.size(); }

    struct Segment {
        std::string text;
        std::size_t run = 0;
        int x = 0, w = 0;
    };
    struct Line {
        std::vector<Segment> segments;
        int w = 0;
    };
    // Greedy word wrap of styled runs at a pixel size (wrapWidth <= 0: only explicit breaks).
    static std::vector<Line> LayOut(const std::vector<TextRun>& runs, int pixelSize, int wrapWidth, int& blockW, int& blockH);

private:
    struct Entry {
        TextBlock block;
        std::uint64_t lastUsed = 0;
    };
    TextBlock Rasterise(const Text& text, const std::vector<TextRun>& runs, int pixelSize, int wrapWidth);
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> map_;
    std::uint64_t frame_ = 0;
    std::string key_;
};

}  // namespace engine
