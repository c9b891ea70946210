/*
 * Picks the scale and offset of a finished token from the count of earlier finishes; counts 1 and
 * 2 reuse the shared-square constants, so changing those moves finished tokens too.
 */
#include "games/snakes_ladder/rules/FinishLayout.h"

#include "games/snakes_ladder/rules/SharedSquareLayout.h"

namespace Snakes_Ladder::Scripts::Rules {

DiceRace::Placement FinishPlacement(int leaderBoardCount) {
    if (leaderBoardCount == 1) return {kSharedScale, kSharedRaise, 0};
    if (leaderBoardCount == 2) return {kSharedScale, 0, -kSharedShift};
    return {kFinishScale, 0, 0};
}

}  // namespace Snakes_Ladder::Scripts::Rules
