/*
 * Picks a random board index from a set through the supplied range function.
 */
#include "games/snakes_ladder/rules/BoardChoice.h"

#include <algorithm>

namespace Snakes_Ladder::Scripts::Rules {

int PickBoardIndex(int boardCount, const DiceRace::IntRange& range) {
    if (boardCount <= 0) return -1;
    // The clamp keeps the index valid even if range returns boardCount itself.
    return std::clamp(range(0, boardCount), 0, boardCount - 1);
}

}  // namespace Snakes_Ladder::Scripts::Rules
