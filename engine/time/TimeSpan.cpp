/*
 * Turns fractional amounts of time into whole ticks. The factories differ just in the scale they
 * pass to TicksFromDouble, which does the rounding and saturation for them.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {

int64_t TicksFromDouble(double value, int64_t scale) {
    // NaN compares false with both limits and would otherwise reach the cast.
    if (std::isnan(value)) return 0;
    double t = std::round(value * static_cast<double>(scale));
    // 2^63 is exactly representable; anything at or past it would overflow the cast.
    constexpr double limit = 9223372036854775808.0;
    if (t >= limit) return std::numeric_limits<int64_t>::max();
    // Strictly less, because -2^63 itself fits in an int64_t.
    if (t < -limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(t);
}

TimeSpan TimeSpan::FromMilliseconds(double v) { return TimeSpan{TicksFromDouble(v, TicksPerMillisecond)}; }
TimeSpan TimeSpan::FromSeconds(double v) { return TimeSpan{TicksFromDouble(v, TicksPerSecond)}; }
TimeSpan TimeSpan::FromMinutes(double v) { return TimeSpan{TicksFromDouble(v, TicksPerMinute)}; }
TimeSpan TimeSpan::FromHours(double v) { return TimeSpan{TicksFromDouble(v, TicksPerHour)}; }
TimeSpan TimeSpan::FromDays(double v) { return TimeSpan{TicksFromDouble(v, TicksPerDay)}; }

}  // namespace engine
