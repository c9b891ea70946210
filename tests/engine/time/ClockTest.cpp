/*
 * Checks that the game clock is the machine clock plus one offset, which SetNow, Advance and
 * SetOffset change and Reset clears. The offset is global, so it is reset after each test. Two
 * readings are never taken at the same instant, so they are compared to within a second.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::Reset(); }
    static TimeSpan Abs(TimeSpan s) { return s < TimeSpan{} ? -s : s; }
};

TEST_F(ClockTest, OffsetMovesNowAndUtcNowTogether) {
    EXPECT_LT(Abs(Clock::Now() - Clock::MachineNow()), TimeSpan::FromSeconds(1));
    // The local zone's distance from UTC, taken before any offset is set. It must be the same
    // after the jump.
    TimeSpan zone = Clock::Now() - Clock::UtcNow();

    DateTime target = DateTime::FromParts(2026, 12, 22, 10, 0, 0);
    Clock::SetNow(target);
    EXPECT_LT(Abs(Clock::Now() - target), TimeSpan::FromSeconds(1));
    EXPECT_LT(Abs(Clock::Now() - Clock::UtcNow() - zone), TimeSpan::FromSeconds(1));

    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_LT(Abs(Clock::Now() - target.AddDays(1)), TimeSpan::FromSeconds(1));
    EXPECT_EQ(Clock::Now().Day(), 23);

    // Replaces the offset and does not add to it: the earlier jump and the extra day are gone.
    Clock::SetOffset(TimeSpan::FromHours(-2));
    EXPECT_EQ(Clock::Offset(), TimeSpan::FromHours(-2));
    Clock::Reset();
    EXPECT_EQ(Clock::Offset(), TimeSpan{});
    EXPECT_LT(Abs(Clock::Now() - Clock::MachineNow()), TimeSpan::FromSeconds(1));
}
