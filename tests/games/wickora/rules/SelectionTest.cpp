/*
 * Checks the choices made before a match and the payout after it: stake, flags and names.
 * StepStake takes the current index and returns the new one together with the state of both
 * buttons, so the caller keeps the index.
 */
#include "games/wickora/rules/Selection.h"

#include <gtest/gtest.h>

namespace {

using namespace Wickora::Scripts::Rules;

TEST(WickoraSelection, StakeStepsStopAtBothEndsAndDimOnlyThePressedButton) {
    StakeStep up = StepStake(0, +1);
    EXPECT_TRUE(up.moved);
    EXPECT_EQ(ENTRY_FEE[static_cast<size_t>(up.index)], 200);
    EXPECT_TRUE(up.raiseEnabled && up.lowerEnabled);
    // Arriving at the last fee already turns raising off, before a further press fails.
    StakeStep last = StepStake(kLastFeeIndex - 1, +1);
    EXPECT_EQ(ENTRY_FEE[static_cast<size_t>(last.index)], 10000);
    EXPECT_FALSE(last.raiseEnabled);
    EXPECT_TRUE(last.lowerEnabled);
    StakeStep stuck = StepStake(kLastFeeIndex, +1);
    EXPECT_FALSE(stuck.moved);
    EXPECT_EQ(stuck.index, kLastFeeIndex);
    EXPECT_FALSE(stuck.raiseEnabled);
    StakeStep bottom = StepStake(0, -1);
    EXPECT_FALSE(bottom.moved);
    EXPECT_FALSE(bottom.lowerEnabled);
    EXPECT_TRUE(bottom.raiseEnabled);
    EXPECT_EQ(RewardText(500), "Reward : 1000");
}

TEST(WickoraSelection, FlagsAndTheOpponentsFlagNeverClash) {
    EXPECT_EQ(FlagIndexOf("India"), 0);
    EXPECT_EQ(FlagIndexOf("Ireland"), 8);
    EXPECT_EQ(FlagIndexOf("Global"), 12);
    EXPECT_EQ(FlagIndexOf("Narnia"), std::nullopt);
    EXPECT_EQ(FlagIndexOf("india"), std::nullopt);
    // Runs through each pair of draw and player flag, so the clashing draws are covered with the
    // rest.
    for (int player = 0; player < kFlagCount; ++player)
        for (int draw = 0; draw < kFlagCount; ++draw) {
            const int flag = OpponentFlag(draw, player, kFlagCount);
            EXPECT_NE(flag, player);
            EXPECT_GE(flag, 0);
            EXPECT_LT(flag, kFlagCount);
        }
    // A draw equal to the player's flag moves up by one, 3 to 4, while 12 moves down to 11.
    EXPECT_EQ(OpponentFlag(3, 3, kFlagCount), 4);
    EXPECT_EQ(OpponentFlag(12, 12, kFlagCount), 11);
}

TEST(WickoraSelection, NamesAndPayout) {
    EXPECT_EQ(DefaultName(2), "Player - 2");
    EXPECT_EQ(RemoveSpaces(" Ra vi "), "Ravi");
    // Both flags must be true for a payout, which is then twice the fee: 2 * 500 = 1000.
    EXPECT_EQ(WinPayout(true, true, 500), 1000);
    EXPECT_EQ(WinPayout(true, false, 500), 0);
    EXPECT_EQ(WinPayout(false, true, 500), 0);
}

}  // namespace
