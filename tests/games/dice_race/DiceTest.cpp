/*
 * Checks that a die draw asks its random source for the right range and stays within the faces 1
 * to 6 whatever the source returns.
 */
#include "games/dice_race/Dice.h"

#include <gtest/gtest.h>

namespace {

TEST(DiceTest, DrawsFromOneToSixInclusive) {
    int askedMin = -1, askedMax = -1;
    const DiceRace::IntRange source = [&](int min, int maxExclusive) {
        askedMin = min;
        askedMax = maxExclusive;
        return 6;
    };
    EXPECT_EQ(DiceRace::DrawFace(source), 6);
    EXPECT_EQ(askedMin, 1);
    // The upper bound is exclusive, so 7 is needed for a 6 to come up.
    EXPECT_EQ(askedMax, 7);
    EXPECT_EQ(DiceRace::FaceIndex(6), 5);
}

TEST(DiceTest, KeepsAMisbehavingSourceOnTheDie) {
    EXPECT_EQ(DiceRace::DrawFace([](int, int) { return 0; }), 1);
    EXPECT_EQ(DiceRace::DrawFace([](int, int) { return 9; }), 6);
}

}  // namespace
