/*
 * Fits the general dice-race walk to this board by passing 101 positions, start included, which
 * makes 100 the last index.
 */
#include "games/snakes_ladder/rules/MoveRules.h"

#include "games/snakes_ladder/rules/BoardData.h"

namespace Snakes_Ladder::Scripts::Rules {

DiceRace::WalkPlan PlanMove(int progressWayCount, int wayCount, int roll) {
    return DiceRace::PlanWalk(progressWayCount, wayCount, roll, kPositionCount);
}

bool IsFinishSquare(int square) { return square == kLastSquare; }

}  // namespace Snakes_Ladder::Scripts::Rules
