/*
 * Checks this game's use of the walk planner on its board: square 100 needs an exact roll, and a
 * token may leave the start with any number.
 */
#include "games/snakes_ladder/rules/MoveRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Snakes_Ladder::Scripts::Rules;

TEST(MoveRulesTest, ReachesSquare100OnlyByTheExactNumber) {
    struct Case {
        int from, roll;
        bool allowed;
        int to;
    } cases[] = {
        {98, 2, true, 100}, {98, 3, false, 98}, {99, 1, true, 100},
        {99, 6, false, 99}, {94, 6, true, 100}, {95, 6, false, 95},
    };
    for (const Case& c : cases) {
        // The same square is passed twice, as for a token already standing on it.
        const auto plan = PlanMove(c.from, c.from, c.roll);
        EXPECT_EQ(plan.isMoveAllowed, c.allowed) << c.from << " + " << c.roll;
        EXPECT_EQ(plan.progressWayCount, c.to) << c.from << " + " << c.roll;
        if (!c.allowed) {
            EXPECT_TRUE(plan.waypoints.empty());
        }
    }
    EXPECT_TRUE(IsFinishSquare(100));
    EXPECT_FALSE(IsFinishSquare(99));
}

TEST(MoveRulesTest, LeavesTheStartWithAnyNumber) {
    // At the start the progress is 0 and the next square is 1, so the two differ.
    const auto plan = PlanMove(0, 1, 1);
    EXPECT_TRUE(plan.isMoveAllowed);
    EXPECT_EQ(plan.waypoints, std::vector<int>{1});
}

}  // namespace
