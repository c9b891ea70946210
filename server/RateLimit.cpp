#include "server/RateLimit.h"

#include <algorithm>

namespace parlor::rooms {

bool RateLimit::Ready(std::int64_t nowMs) const {
    double tokens = tokens_;
    if (last_ >= 0 && nowMs > last_ && config_.windowMs > 0)
        tokens = std::min<double>(config_.burst, tokens + static_cast<double>(nowMs - last_) * config_.burst / static_cast<double>(config_.windowMs));
    return tokens >= 1;
}

bool RateLimit::Take(std::int64_t nowMs) {
    if (last_ >= 0 && nowMs > last_ && config_.windowMs > 0)
        tokens_ = std::min<double>(config_.burst, tokens_ + static_cast<double>(nowMs - last_) * config_.burst /
                                                                static_cast<double>(config_.windowMs));
    last_ = std::max(last_, nowMs);
    if (tokens_ < 1) return false;
    tokens_ -= 1;
    return true;
}

}  // namespace parlor::rooms
