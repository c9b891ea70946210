/*
 * Checks how the count kept for a square grows when a token arrives and shrinks when one leaves,
 * and that a placement rule applies only when an arrival brings the count exactly to that rule's
 * number.
 */
#include "games/dice_race/SquareStack.h"

#include <gtest/gtest.h>

namespace {

using namespace DiceRace;

const StackRule kRaiseOnFirst[] = {{1, {std::nullopt, 0.2f, 0}, std::nullopt}};

TEST(SquareStackTest, CountsOnePerOtherTokenAndFiresRulesAtTheirCount) {
    const auto alone = StackOnArrival(0, 0, kRaiseOnFirst);
    EXPECT_EQ(alone.playerCount, 0);
    EXPECT_EQ(alone.arriving, Placement{});

    const auto second = StackOnArrival(0, 1, kRaiseOnFirst);
    EXPECT_EQ(second.playerCount, 1);
    EXPECT_FLOAT_EQ(second.arriving.raise, 0.2f);
    EXPECT_FALSE(second.arriving.scale);

    // The count passes 1 before this arrival: the rule does not fire again.
    const auto third = StackOnArrival(1, 2, kRaiseOnFirst);
    // The count adds the other tokens to the old value: 1 + 2 = 3, past the rule's 1.
    EXPECT_EQ(third.playerCount, 3);
    EXPECT_EQ(third.arriving, Placement{});
}

TEST(SquareStackTest, LeavingNeverGoesBelowZero) {
    EXPECT_EQ(StackOnLeave(2), 1);
    EXPECT_EQ(StackOnLeave(0), 0);
}

}  // namespace
