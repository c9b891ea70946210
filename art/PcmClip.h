#pragma once
#include <cstdint>
#include <vector>

namespace art {

// A synthesised sound: mono 16-bit samples.
struct PcmClip {
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.f; }
};

}  // namespace art
