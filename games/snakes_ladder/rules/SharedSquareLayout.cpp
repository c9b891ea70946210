/*
 * Places tokens that share a square by handing a fixed rule table to the general stacking code.
 */
#include "games/snakes_ladder/rules/SharedSquareLayout.h"

namespace Snakes_Ladder::Scripts::Rules {

namespace {
// The leading numbers are running sums: the second token adds 1, the third adds 2 to make 3, the
// fourth adds 3 to make 6.
const DiceRace::StackRule kRules[] = {
    {1, {kSharedScale, kSharedRaise, 0}, kSharedScale},
    {3, {kSharedScale, 0, -kSharedShift}, std::nullopt},
    {6, {kSharedScale, 0, kSharedShift}, std::nullopt},
};
}  // namespace

DiceRace::StackOutcome LayoutSharedSquare(int playerCount, int othersOnSquare) {
    return DiceRace::StackOnArrival(playerCount, othersOnSquare, kRules);
}

}  // namespace Snakes_Ladder::Scripts::Rules
