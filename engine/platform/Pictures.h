#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Where the drawing backends get pictures by name. The engine knows no picture
// itself; the app installs a source (generated art) at start-up, tests install
// their own. Pixels are straight-alpha 0xAARRGGBB, row-major, and stay valid
// until the next call of `get`: the backends copy them into a texture at once,
// so a source need not keep every size it was ever asked for.
struct PictureSource {
    // The picture drawn at w x h pixels; null when the name is unknown.
    static inline std::function<const uint32_t*(const std::string& name, int w, int h, int& outW, int& outH)> get;
    // The picture's own proportions, for preserveAspect; false when unknown.
    static inline std::function<bool(const std::string& name, int& w, int& h)> naturalSize;
};

// Sampled sound by name; samples stay valid for the life of the process.
struct PcmView {
    const int16_t* samples = nullptr;  // mono
    std::size_t count = 0;
    int sampleRate = 44100;
};

struct SoundSource {
    // False when the name is unknown.
    static inline std::function<bool(const std::string& name, PcmView& out)> get;
};

}  // namespace engine
