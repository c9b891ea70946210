#pragma once
#include "games/dice_race/TokenPath.h"

namespace Snakes_Ladder::Scripts::Rules {

// The walk of a rolled number on a Snakes & Ladders board. A roll that would go
// beyond square 100 is lost (the token stays and the turn passes), so square
// 100 is reached only by the exact number. A 6 gives no extra turn and no
// number is needed to leave the start.
DiceRace::WalkPlan PlanMove(int progressWayCount, int wayCount, int roll);

// A token that arrives here has finished its race.
bool IsFinishSquare(int square);

}  // namespace Snakes_Ladder::Scripts::Rules
