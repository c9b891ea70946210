#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

// A local date and time (no zone) as 100 ns ticks since 0001-01-01 00:00:00
// in the proleptic Gregorian calendar. Valid range: MinValue() .. MaxValue().
struct DateTime {
    int64_t ticks = 0;

    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    static constexpr DateTime MinValue() { return DateTime{0}; }
    static constexpr DateTime MaxValue() { return DateTime{MaxTicks}; }
    // Clamps the ticks into the valid range.
    static constexpr DateTime FromTicks(int64_t t) { return DateTime{t < 0 ? 0 : (t > MaxTicks ? MaxTicks : t)}; }

    // Throws std::out_of_range for parts that name no real moment (month 13, Feb 30, ...);
    // TryFromParts answers nullopt instead.
    static DateTime FromParts(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0);
    static std::optional<DateTime> TryFromParts(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0);
    static bool IsLeapYear(int y);
    static int DaysInMonth(int y, int mo);  // 0 for an invalid month

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }  // 0 = Sunday
    int DayOfYear() const;

    DateTime Date() const { return DateTime{ticks - ticks % TimeSpan::TicksPerDay}; }
    TimeSpan TimeOfDay() const { return TimeSpan{ticks % TimeSpan::TicksPerDay}; }

    // Results past either end of the range saturate at MinValue()/MaxValue()
    // rather than wrapping, so "far future" sentinels stay ordered.
    DateTime Add(TimeSpan span) const { return FromTicks(TimeSpan::SaturatingAdd(ticks, span.ticks)); }
    DateTime AddDays(double v) const { return Add(TimeSpan::FromDays(v)); }
    DateTime AddHours(double v) const { return Add(TimeSpan::FromHours(v)); }
    DateTime AddMinutes(double v) const { return Add(TimeSpan::FromMinutes(v)); }
    DateTime AddSeconds(double v) const { return Add(TimeSpan::FromSeconds(v)); }
    DateTime AddMilliseconds(double v) const { return Add(TimeSpan::FromMilliseconds(v)); }

    TimeSpan operator-(DateTime o) const { return TimeSpan{ticks - o.ticks}; }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Add(-s); }

    auto operator<=>(const DateTime&) const = default;
    bool operator==(const DateTime&) const = default;

    // General text form "M/d/yyyy h:mm:ss tt", e.g. "12/22/2026 10:46:47 PM" (whole seconds).
    std::string ToString() const;
    // Reads exactly the form ToString writes (month, day and hour may also carry a
    // leading zero; AM/PM in any case). Anything else, or an impossible date, is nullopt.
    static std::optional<DateTime> Parse(std::string_view text);

    // "2026-12-22T22:46:47" (whole seconds).
    std::string ToIso() const;
    // "YYYY-MM-DDTHH:MM:SS", a space allowed for the T, optionally ".f" up to 7 fraction
    // digits. No zone suffix, no other form: those are nullopt.
    static std::optional<DateTime> ParseIso(std::string_view text);
};

}  // namespace engine
