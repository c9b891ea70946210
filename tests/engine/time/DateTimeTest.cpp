/*
 * Covers DateTime, a count of ticks since the start of year 1, where one tick is 100 nanoseconds.
 * The tests convert between ticks and calendar parts in both directions, then between values and
 * two text forms, the general 12-hour one and ISO. Both parsers are strict and report bad text
 * with an empty result. Arithmetic is checked last, including the ends of the range, where results
 * stop at the limit instead of wrapping.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTimeTest, TicksAndComponentsOfKnownDates) {
    // In dayOfWeek Sunday is 0, so Monday 1 January of year 1 is 1 and Thursday 1 January 1970 is
    // 4. A millisecond is 10,000 ticks, so the last one of year 9999 starts 9,999 ticks before
    // MaxTicks.
    struct Case { int y, mo, d, h, mi, s, ms; int64_t ticks; int dayOfWeek; };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1},                               // a Monday
        {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks, 4},
        {2000, 2, 29, 12, 34, 56, 789, 630'874'244'967'890'000, 2},
        {2026, 12, 22, 22, 46, 47, 0, 639'335'764'070'000'000, 2},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9'999, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        DateTime t = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(t.ticks, c.ticks);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek);
    }
}

TEST(DateTimeTest, CalendarRoundTripsAcrossTheWholeRange) {
    // Walk the range in uneven steps so every month, leap rule and century turn is crossed.
    const int64_t step = TimeSpan::TicksPerDay * 37 + 12'345'678'901;
    // Counts the dates visited: about 3.65 million days in steps of just over 37 days give some
    // 98,700, so the check for 90,000 proves the loop crossed the range.
    int checked = 0;
    for (int64_t t = 0; t <= DateTime::MaxTicks; t += step) {
        DateTime dt{t};
        DateTime back = DateTime::FromParts(dt.Year(), dt.Month(), dt.Day(), dt.Hour(), dt.Minute(), dt.Second(),
                                            dt.Millisecond());
        // The parts go no finer than a millisecond, so the rest is lost on the way back. The
        // second date visited ends in 8,901 ticks, and exactly those are dropped.
        ASSERT_EQ(back.ticks, t - t % TimeSpan::TicksPerMillisecond) << dt.ToIso();
        ++checked;
    }
    EXPECT_GT(checked, 90'000);
}

TEST(DateTimeTest, InvalidPartsAreRefused) {
    EXPECT_FALSE(DateTime::TryFromParts(2025, 2, 29));
    EXPECT_TRUE(DateTime::TryFromParts(2024, 2, 29));
    // A century year is a leap year only if 400 divides it, so 1900 has no 29 February and 2000
    // has one.
    EXPECT_FALSE(DateTime::TryFromParts(1900, 2, 29));
    EXPECT_TRUE(DateTime::TryFromParts(2000, 2, 29));
    EXPECT_FALSE(DateTime::TryFromParts(2026, 4, 31));
    EXPECT_FALSE(DateTime::TryFromParts(0, 1, 1));
    EXPECT_FALSE(DateTime::TryFromParts(2026, 1, 1, 24));
    // TryFromParts reports bad parts with an empty result, while FromParts throws for them.
    EXPECT_THROW(DateTime::FromParts(2026, 13, 1), std::out_of_range);
}

TEST(DateTimeTest, GeneralTextFormatRoundTrips) {
    // Month, day and hour are written without padding, but minutes and seconds with two digits and
    // the year with four. The 12-hour clock has no hour 0: midnight is 12 AM, noon is 12 PM and
    // 13:05 is 1:05 PM.
    struct Case { DateTime value; const char* text; };
    const Case cases[] = {
        {DateTime::FromParts(2026, 12, 22, 22, 46, 47), "12/22/2026 10:46:47 PM"},
        {DateTime::FromParts(2026, 1, 5, 0, 0, 0), "1/5/2026 12:00:00 AM"},
        {DateTime::FromParts(2026, 1, 5, 12, 0, 0), "1/5/2026 12:00:00 PM"},
        {DateTime::FromParts(2026, 3, 9, 0, 59, 59), "3/9/2026 12:59:59 AM"},
        {DateTime::FromParts(2026, 3, 9, 11, 59, 59), "3/9/2026 11:59:59 AM"},
        {DateTime::FromParts(2026, 3, 9, 13, 5, 7), "3/9/2026 1:05:07 PM"},
        {DateTime::MinValue(), "1/1/0001 12:00:00 AM"},
        {DateTime::FromParts(9999, 12, 31, 23, 59, 59), "12/31/9999 11:59:59 PM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.value) << c.text;
    }
    // The text keeps whole seconds; parsing it back gives the moment truncated to the second.
    DateTime precise = DateTime::FromParts(2026, 6, 1, 8, 30, 15, 999);
    EXPECT_EQ(*DateTime::Parse(precise.ToString()), DateTime::FromParts(2026, 6, 1, 8, 30, 15));
    // Parsing accepts more than ToString writes: leading zeros and a lower-case pm. Here 08:30:15
    // pm becomes 20:30:15.
    EXPECT_EQ(DateTime::Parse("06/01/2026 08:30:15 pm"), DateTime::FromParts(2026, 6, 1, 20, 30, 15));
}

// Each text is one step away from valid, such as a missing part, a stray space or newline, a
// two-digit year, an hour outside 1 to 12 or a day the month lacks. Nothing is trimmed or rolled
// over to make it fit.
TEST(DateTimeTest, UnparsableTextIsReportedNotGuessed) {
    const char* bad[] = {
        "", "12/22/2026", "12/22/2026 10:46:47", "12/22/2026 10:46:47 XM", "12/22/2026 10:46:47PM",
        " 12/22/2026 10:46:47 PM", "12/22/2026 10:46:47 PM ", "12/22/26 10:46:47 PM", "12/22/2026 10:46 PM",
        "12/22/2026 10:4:47 PM", "12/22/2026 0:46:47 AM", "12/22/2026 13:46:47 PM", "12/22/2026 10:60:00 PM",
        "13/1/2026 1:00:00 AM", "2/29/2025 1:00:00 AM", "4/31/2026 1:00:00 AM", "0/1/2026 1:00:00 AM",
        "123/1/2026 1:00:00 AM", "-1/22/2026 10:46:47 PM", "12-22-2026 10:46:47 PM", "2026-12-22T22:46:47",
        "12/22/2026 10:46:47 PM\n",
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
}

TEST(DateTimeTest, IsoFormat) {
    DateTime t = DateTime::FromParts(2026, 12, 22, 22, 46, 47);
    EXPECT_EQ(t.ToIso(), "2026-12-22T22:46:47");
    EXPECT_EQ(DateTime::ParseIso("2026-12-22T22:46:47"), t);
    EXPECT_EQ(DateTime::ParseIso("2026-12-22 22:46:47"), t);
    // The fraction is read by place value, so .5 is 500 milliseconds and not 5.
    EXPECT_EQ(DateTime::ParseIso("2026-12-22T22:46:47.5"), t + TimeSpan::FromMilliseconds(500));
    // Seven digits reach down to the single tick. An eighth would be finer than a tick, so it is
    // refused in the list below.
    EXPECT_EQ(DateTime::ParseIso("2026-12-22T22:46:47.1234567"), t + TimeSpan{1'234'567});
    // Zone suffixes are refused because the value holds no zone, and dropping one silently would
    // shift the moment.
    const char* bad[] = {"2026-12-22", "2026-12-22T22:46:47Z", "2026-12-22T22:46:47+01:00", "2026-13-01T00:00:00",
                         "2026-02-30T00:00:00", "2026-12-22T24:00:00", "2026-12-22T22:46:47.",
                         "2026-12-22T22:46:47.12345678", "26-12-22T22:46:47", "2026-12-22t22:46:47", "now"};
    for (const char* text : bad) EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

TEST(DateTimeTest, ArithmeticAndSaturationAtTheEnds) {
    DateTime t = DateTime::FromParts(2024, 2, 28, 23, 0, 0);
    EXPECT_EQ(t.AddDays(1), DateTime::FromParts(2024, 2, 29, 23, 0, 0));
    // 23:00 plus two hours is 01:00 on the 29th, and Date then cuts it back to midnight.
    EXPECT_EQ(t.AddHours(2).Date(), DateTime::FromParts(2024, 2, 29));
    // 90 minutes before 23:00 is 21:30, and the half minute is added to that.
    EXPECT_EQ(t.AddMinutes(-90).AddSeconds(30), DateTime::FromParts(2024, 2, 28, 21, 30, 30));
    // One hour to midnight plus the whole leap day of 29 February makes 25.
    EXPECT_EQ((DateTime::FromParts(2024, 3, 1) - t).TotalHours(), 25);
    // The span is minus 25 hours, and Days cuts towards zero, so it is -1 and not -2.
    EXPECT_EQ((t - DateTime::FromParts(2024, 3, 1)).Days(), -1);
    EXPECT_EQ(t - TimeSpan::FromDays(1), DateTime::FromParts(2024, 2, 27, 23, 0, 0));

    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    // Far more days than the tick count can hold, so the conversion itself has to saturate before
    // anything is added.
    EXPECT_EQ(t.AddDays(1e300), DateTime::MaxValue());
    EXPECT_LT(DateTime::MinValue(), t);
}
