/*
 * Checks how tokens sharing a square are spread out. The count kept for the square selects the
 * arriving token's spot, and it depends on the order of arrivals and departures, not just on how
 * many tokens stand there.
 */
#include "games/snakes_ladder/rules/SharedSquareLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace Snakes_Ladder::Scripts::Rules;

TEST(SharedSquareLayoutTest, SecondThirdAndFourthTokensEachGetTheirOwnSpot) {
    struct Case {
        int tokensAfterArrival;
        int countBefore, countAfter;
        float raise, shiftX;
        bool otherScaled;
    } cases[] = {
        {2, 0, 1, 0.2f, 0, true},
        {3, 1, 3, 0, -30, false},
        {4, 3, 6, 0, 30, false},
    };
    for (const Case& c : cases) {
        // The arriving token is not one of the others. The fourth token meets three, so the count
        // goes from 3 to 3 + 3 = 6.
        const auto out = LayoutSharedSquare(c.countBefore, c.tokensAfterArrival - 1);
        EXPECT_EQ(out.playerCount, c.countAfter) << c.tokensAfterArrival << " tokens";
        ASSERT_TRUE(out.arriving.scale);
        EXPECT_FLOAT_EQ(*out.arriving.scale, 0.78f);
        EXPECT_FLOAT_EQ(out.arriving.raise, c.raise);
        EXPECT_FLOAT_EQ(out.arriving.shiftX, c.shiftX);
        // Only the second token's arrival also shrinks the one already there; later arrivals leave
        // the others alone.
        const auto expected =
            c.otherScaled ? std::vector<DiceRace::OtherScale>{{0, 0.78f}} : std::vector<DiceRace::OtherScale>{};
        EXPECT_EQ(out.others, expected);
    }
}

TEST(SharedSquareLayoutTest, ALoneTokenKeepsItsLook) {
    const auto out = LayoutSharedSquare(0, 0);
    EXPECT_EQ(out.playerCount, 0);
    EXPECT_FALSE(out.arriving.scale);
}

TEST(SharedSquareLayoutTest, OnlyCounts1And3And6MoveTheArrivingToken) {
    // Three tokens shared a square (count 3) and two left (count 1); a token
    // arriving beside the one left takes the count to 2, which has no spot.
    const int afterLeaving = LeaveSharedSquare(LeaveSharedSquare(3));
    const auto out = LayoutSharedSquare(afterLeaving, 1);
    EXPECT_EQ(out.playerCount, 2);
    EXPECT_FALSE(out.arriving.scale);
    EXPECT_TRUE(out.others.empty());
}

}  // namespace
