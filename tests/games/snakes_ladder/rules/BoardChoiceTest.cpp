/*
 * Checks which background goes with a board index and how a board is picked from a set through a
 * random function passed in by the caller.
 */
#include "games/snakes_ladder/rules/BoardChoice.h"

#include <gtest/gtest.h>

namespace {

using namespace Snakes_Ladder::Scripts::Rules;

TEST(BoardChoiceTest, BackgroundFollowsTheBoardIndex) {
    const int expected[] = {2, 0, 1, 2, 2, 0, 1, 2, 2};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(BackgroundSpriteIndex(i), expected[i]) << "board " << i;
}

TEST(BoardChoiceTest, PicksUniformlyAmongTheSet) {
    int askedMax = -1;
    EXPECT_EQ(PickBoardIndex(7, [&](int, int maxExclusive) {
                  askedMax = maxExclusive;
                  return 5;
              }),
              5);
    EXPECT_EQ(askedMax, 7);
    // A set of one always yields that board, drawn with background 2.
    EXPECT_EQ(PickBoardIndex(1, [](int min, int) { return min; }), 0);
    EXPECT_EQ(BackgroundSpriteIndex(0), 2);
    // An empty set gives -1, even though the picker offers 0.
    EXPECT_EQ(PickBoardIndex(0, [](int, int) { return 0; }), -1);
}

}  // namespace
