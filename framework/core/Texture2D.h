#pragma once
#include <cstdint>
#include <vector>

namespace VQX::Core {

// A decoded picture: straight-alpha 0xAARRGGBB pixels, row-major from the top.
struct Texture2D {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

}  // namespace VQX::Core
