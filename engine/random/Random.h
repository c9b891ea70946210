#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The one shared generator (xoshiro256** seeded through splitmix64) with its own
// uniform mappings, so a seed gives the same draws with every compiler and
// standard library. Seeded from the time at start; --seed makes a run repeatable.
// Thread-safe.
class Random {
public:
    static void Seed(uint64_t seed);

    // Uniform in [min, maxExclusive); returns min when maxExclusive <= min.
    // A queued value is used first: as-is when inside the range, otherwise clamped into it.
    static int Range(int min, int maxExclusive);
    // Uniform in [min, maxInclusive] (either order of the bounds).
    static float Range(float min, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    static float value();

    // Forced next integer draws, for automation; only Range(int, int) consumes them.
    static void QueueInts(const std::vector<int>& values);
    static size_t QueuedCount();
    static void ClearQueue();

    // The raw 64-bit output of the generator.
    static uint64_t NextU64();
};

}  // namespace engine
