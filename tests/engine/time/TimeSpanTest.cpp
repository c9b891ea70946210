/*
 * Checks TimeSpan, a signed count of 100-nanosecond ticks. It is split into components, read as
 * fractional totals and built from doubles, and inputs or sums beyond the 64-bit range must stop
 * at the nearest limit.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using engine::TimeSpan;

TEST(TimeSpanTest, ComponentsCarryTheSignOfTheSpan) {
    struct Case { TimeSpan span; int d, h, m, s, ms; };
    const Case cases[] = {
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4.005), 1, 2, 3, 4, 5},
        {TimeSpan::FromHours(-1.5), 0, -1, -30, 0, 0},
        {-(TimeSpan::FromDays(1) + TimeSpan::FromHours(1) + TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(1.001)), -1, -1, -1, -1, -1},
        {TimeSpan::FromHours(23.999), 0, 23, 59, 56, 400},
        {TimeSpan{-1}, 0, 0, 0, 0, 0},
        {TimeSpan::FromDays(-400), -400, 0, 0, 0, 0},
    };
    // Components are cut towards zero and share the span's sign: -1.5 hours is -1 hour and -30
    // minutes, and a single negative tick shows as zero throughout. 23.999 hours is 86,396.4
    // seconds, so 23:59:56 and 400 ms.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span.ticks);
        EXPECT_EQ(c.span.Days(), c.d);
        EXPECT_EQ(c.span.Hours(), c.h);
        EXPECT_EQ(c.span.Minutes(), c.m);
        EXPECT_EQ(c.span.Seconds(), c.s);
        EXPECT_EQ(c.span.Milliseconds(), c.ms);
    }
}

TEST(TimeSpanTest, TotalsAndConversionsAgree) {
    TimeSpan span = TimeSpan::FromHours(-36);
    EXPECT_DOUBLE_EQ(span.TotalDays(), -1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), -36);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), -2160);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), -129600);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(1.25).TotalMilliseconds(), 1250);
    // Decimal fractions that binary doubles miss by a hair still land on the intended tick.
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).ticks, 1'000'000);
    // A sixtieth of a second is 166,666.67 ticks, so the conversion rounds to the nearest tick and
    // does not cut off.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 60).ticks, 166'667);
    EXPECT_LT(TimeSpan::FromMinutes(59), TimeSpan::FromHours(1));
}

TEST(TimeSpanTest, OutOfRangeInputsSaturateInsteadOfOverflowing) {
    // NaN has no nearest limit to stop at, so it becomes an empty span.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).ticks, 0);
    EXPECT_EQ(TimeSpan::FromDays(1e300).ticks, INT64_MAX);
    EXPECT_EQ(TimeSpan::FromDays(-1e300).ticks, INT64_MIN);
    EXPECT_EQ((TimeSpan{INT64_MAX} + TimeSpan{1}).ticks, INT64_MAX);
    EXPECT_EQ((TimeSpan{INT64_MIN} - TimeSpan{1}).ticks, INT64_MIN);
    // The smallest 64-bit value has no positive counterpart, so negating it gives the largest one.
    EXPECT_EQ((-TimeSpan{INT64_MIN}).ticks, INT64_MAX);
}
