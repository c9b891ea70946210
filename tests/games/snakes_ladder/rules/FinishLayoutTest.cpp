/*
 * Checks where a finishing token is placed, which depends on how many finishes the counter already
 * holds, and that this counter runs on from match to match.
 */
#include "games/snakes_ladder/rules/FinishLayout.h"

#include <gtest/gtest.h>

#include "games/dice_race/Match.h"

namespace {

using namespace Snakes_Ladder::Scripts::Rules;

TEST(FinishLayoutTest, SpotDependsOnFinishesSinceTheSceneLoaded) {
    struct Case {
        int leaderBoardCount;
        float scale, raise, shiftX;
    } cases[] = {
        {0, 0.7f, 0, 0}, {1, 0.78f, 0.2f, 0}, {2, 0.78f, 0, -30}, {3, 0.7f, 0, 0}, {7, 0.7f, 0, 0},
    };
    for (const Case& c : cases) {
        const auto p = FinishPlacement(c.leaderBoardCount);
        // The scale is optional and is dereferenced next.
        ASSERT_TRUE(p.scale);
        EXPECT_FLOAT_EQ(*p.scale, c.scale) << c.leaderBoardCount;
        EXPECT_FLOAT_EQ(p.raise, c.raise) << c.leaderBoardCount;
        EXPECT_FLOAT_EQ(p.shiftX, c.shiftX) << c.leaderBoardCount;
    }
}

TEST(FinishLayoutTest, TheCounterCarriesOverIntoTheNextMatch) {
    int leaderBoardCount = 0;  // kept by the LevelManager across matches
    std::vector<float> firstFinisherRaise;
    for (int match = 0; match < 3; ++match) {
        DiceRace::Match m(DiceRace::Track(3), {.seats = 2});
        // On this short track a roll of 2 finishes at once.
        ASSERT_TRUE(m.Roll(2).finished);
        // The placement has to be read before Settle adds this finish to the counter; afterwards
        // match 1 would already see 1 and expect 0.2.
        firstFinisherRaise.push_back(FinishPlacement(leaderBoardCount).raise);
        m.Settle(leaderBoardCount);
    }
    // Match 1: at the square; match 2: raised, as the second finisher would be.
    EXPECT_EQ(firstFinisherRaise, (std::vector<float>{0, 0.2f, 0}));
    EXPECT_EQ(leaderBoardCount, 3);
}

}  // namespace
