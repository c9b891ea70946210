#pragma once
#include <compare>
#include <cstdint>

namespace engine {

// A signed length of time in 100 ns ticks. Components (Days, Hours, ...) carry
// the sign of the span, so -1.5 h reads as Hours() == -1, Minutes() == -30.
struct TimeSpan {
    int64_t ticks = 0;

    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    // Fractional inputs are rounded to the nearest tick; values past the
    // range saturate and NaN reads as zero, so no caller gets undefined behaviour.
    static TimeSpan FromTicks(int64_t t) { return TimeSpan{t}; }
    static TimeSpan FromMilliseconds(double v);
    static TimeSpan FromSeconds(double v);
    static TimeSpan FromMinutes(double v);
    static TimeSpan FromHours(double v);
    static TimeSpan FromDays(double v);
    static constexpr TimeSpan Zero() { return TimeSpan{0}; }

    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }

    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    // Arithmetic saturates instead of overflowing.
    TimeSpan operator+(TimeSpan o) const { return TimeSpan{SaturatingAdd(ticks, o.ticks)}; }
    TimeSpan operator-(TimeSpan o) const { return TimeSpan{SaturatingSub(ticks, o.ticks)}; }
    TimeSpan operator-() const { return TimeSpan{SaturatingSub(0, ticks)}; }
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }

    static constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
        int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
        return r;
    }
    static constexpr int64_t SaturatingSub(int64_t a, int64_t b) {
        int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
        return r;
    }

    auto operator<=>(const TimeSpan&) const = default;
    bool operator==(const TimeSpan&) const = default;
};

// Rounds value*scale to whole ticks with saturation; shared by TimeSpan and DateTime.
int64_t TicksFromDouble(double value, int64_t scale);

}  // namespace engine
