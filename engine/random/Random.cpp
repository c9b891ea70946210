/*
 * Produces random numbers from one generator shared by the whole process. Seeding expands a single
 * number into the four state words, and each draw advances that state under the mutex. Integer
 * ranges take queued values first and touch the generator only when the queue is empty, so forced
 * values do not shift the later sequence. Methods ending in Locked expect the caller to hold the
 * mutex, except in the constructor.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Generator {
    std::mutex mutex;
    uint64_t s[4] = {};
    std::deque<int> queue;

    Generator() {
        SeedLocked(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                   static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    // Spreading the seed through SplitMix64 gives even seed 0 a non-zero state; from all zeros the
    // generator would return zeros forever.
    void SeedLocked(uint64_t seed) {
        uint64_t x = seed;
        for (auto& w : s) w = SplitMix64(x);
    }
    uint64_t NextLocked() {
        // The output comes from the state before this step changes it.
        uint64_t result = Rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
    float UnitLocked() {
        // 24 bits fill a float's mantissa exactly; dividing by 2^24-1 reaches both 0 and 1.
        return static_cast<float>(static_cast<double>(NextLocked() >> 40) / 16777215.0);
    }
};

Generator& G() {
    static Generator g;
    return g;
}

}  // namespace

// Queued integers are kept and still come first after reseeding.
void Random::Seed(uint64_t seed) {
    std::lock_guard lock(G().mutex);
    G().SeedLocked(seed);
}

int Random::Range(int min, int maxExclusive) {
    // An empty range uses up neither a queued value nor a draw.
    if (maxExclusive <= min) return min;
    auto& g = G();
    std::lock_guard lock(g.mutex);
    if (!g.queue.empty()) {
        int v = g.queue.front();
        g.queue.pop_front();
        return std::clamp(v, min, maxExclusive - 1);
    }
    // Rejection sampling keeps every value equally likely without platform-specific maths.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // The largest multiple of span that fits; values from there up would favour small remainders.
    // For span 6 the remainder of UINT64_MAX is 3, so the top four values are drawn again.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x;
    do x = g.NextLocked();
    while (x >= limit);
    // Added in 64 bits because the offset may not fit an int: min -2147483648 plus 4294967294
    // gives 2147483646.
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(x % span));
}

float Random::Range(float min, float maxInclusive) {
    float u;
    {
        std::lock_guard lock(G().mutex);
        u = G().UnitLocked();
    }
    // Double keeps the width of extreme ranges from overflowing a float.
    float r = static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * u);
    // Rounding can step just past a bound; the promise is a closed range.
    return min <= maxInclusive ? std::clamp(r, min, maxInclusive) : std::clamp(r, maxInclusive, min);
}

float Random::value() {
    std::lock_guard lock(G().mutex);
    return G().UnitLocked();
}

void Random::QueueInts(const std::vector<int>& values) {
    std::lock_guard lock(G().mutex);
    G().queue.insert(G().queue.end(), values.begin(), values.end());
}

size_t Random::QueuedCount() {
    std::lock_guard lock(G().mutex);
    return G().queue.size();
}

void Random::ClearQueue() {
    std::lock_guard lock(G().mutex);
    G().queue.clear();
}

uint64_t Random::NextU64() {
    std::lock_guard lock(G().mutex);
    return G().NextLocked();
}

}  // namespace engine
