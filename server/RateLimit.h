#pragma once
#include <cstdint>

namespace parlor::rooms {

// A token bucket: `burst` requests at once, refilled evenly over `windowMs`.
class RateLimit {
public:
    struct Config {
        int burst = 5;
        std::int64_t windowMs = 5000;
    };
    RateLimit() = default;
    explicit RateLimit(Config c) : config_(c), tokens_(c.burst) {}
    // Takes one request at time `nowMs`; false when the bucket is empty.
    bool Take(std::int64_t nowMs);
    // Whether Take would succeed at `nowMs`, without taking anything.
    bool Ready(std::int64_t nowMs) const;

private:
    Config config_;
    double tokens_ = 5;
    std::int64_t last_ = -1;
};

}  // namespace parlor::rooms
