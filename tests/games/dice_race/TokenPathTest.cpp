/*
 * Runs a table of walks through PlanWalk and compares the whole plan: whether the move is allowed,
 * where it ends, and which squares the token passes and steps off on the way.
 */
#include "games/dice_race/TokenPath.h"

#include <gtest/gtest.h>

namespace {

using DiceRace::PlanWalk;

struct WalkCase {
    const char* what;
    int progress, wayCount, roll;
    bool allowed;
    // A refused walk keeps the old progress here: 98 with a roll of 3 still expects 98.
    int target;
    // Footsteps are the waypoints without the last one, so a walk of one waypoint has none.
    std::vector<int> waypoints, footsteps;
};

class PlanWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(PlanWalkTest, VisitsEverySquareInPathOrder) {
    const WalkCase& c = GetParam();
    // With 101 squares counted from 0, the last index is 100.
    const auto plan = PlanWalk(c.progress, c.wayCount, c.roll, 101);
    EXPECT_EQ(plan.isMoveAllowed, c.allowed);
    EXPECT_EQ(plan.progressWayCount, c.target);
    EXPECT_EQ(plan.waypoints, c.waypoints);
    EXPECT_EQ(plan.footsteps, c.footsteps);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, PlanWalkTest,
    ::testing::Values(
        // A new token stands on its home spot, heading for square 1.
        WalkCase{"from the start, 1", 0, 1, 1, true, 1, {1}, {}},
        WalkCase{"from the start, 4", 0, 1, 4, true, 4, {1, 2, 3, 4}, {1, 2, 3}},
        // After an arrival the walk first re-centres on its own square.
        WalkCase{"from a square", 10, 10, 3, true, 13, {10, 11, 12, 13}, {10, 11, 12}},
        WalkCase{"exact finish", 98, 98, 2, true, 100, {98, 99, 100}, {98, 99}},
        WalkCase{"one past the end", 98, 98, 3, false, 98, {}, {}},
        WalkCase{"six past the end", 99, 99, 6, false, 99, {}, {}},
        WalkCase{"no roll", 5, 5, 0, false, 5, {}, {}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
