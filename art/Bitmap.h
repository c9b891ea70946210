#pragma once
#include <cstdint>
#include <vector>

namespace art {

// A generated picture: straight-alpha RGBA packed as 0xAARRGGBB, row-major, top row first.
struct Bitmap {
    int w = 0, h = 0;
    std::vector<uint32_t> px;

    // Transparent black outside the picture, so callers may probe edges freely.
    uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return px[static_cast<std::size_t>(y) * w + x];
    }
};

}  // namespace art
