#pragma once
#include "games/dice_race/Dice.h"

namespace Snakes_Ladder::Scripts::Rules {

// A uniformly random board of a set of boardCount; -1 for an empty set.
int PickBoardIndex(int boardCount, const DiceRace::IntRange& range);

// The gameplay background sprite (0, 1 or 2) that goes with a board index.
constexpr int BackgroundSpriteIndex(int boardIndex) {
    if (boardIndex == 1 || boardIndex == 5) return 0;
    if (boardIndex == 2 || boardIndex == 6) return 1;
    return 2;
}

}  // namespace Snakes_Ladder::Scripts::Rules
