/*
 * Works out a roll's whole walk in advance, returning an unchanged position and empty lists when
 * the roll cannot be played.
 */
#include "games/dice_race/TokenPath.h"

#include <algorithm>

namespace DiceRace {

WalkPlan PlanWalk(int progressWayCount, int wayCount, int roll, int positionCount) {
    WalkPlan plan;
    plan.progressWayCount = progressWayCount;
    if (roll < 1 || progressWayCount < 0 || progressWayCount >= positionCount) return plan;
    const int target = progressWayCount + roll;
    // The last square is reached only by the exact number.
    if (target >= positionCount) return plan;

    plan.isMoveAllowed = true;
    plan.progressWayCount = target;
    // With wayCount 4 and target 7, the waypoints are 4, 5, 6, 7 and the footsteps 4, 5, 6.
    // Clamping guarantees at least the target as a waypoint.
    const int first = std::clamp(wayCount, 0, target);
    for (int i = first; i <= target; ++i) {
        plan.waypoints.push_back(i);
        if (i < target) plan.footsteps.push_back(i);
    }
    return plan;
}

}  // namespace DiceRace
