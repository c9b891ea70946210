#pragma once
#include "games/dice_race/SquareStack.h"

namespace Snakes_Ladder::Scripts::Rules {

// Where a token that reaches square 100 settles, from the LevelManager's
// leaderBoardCount before this finish is counted. The counter runs since the
// game scene was loaded, not per match, so the spot of a match's first
// finisher depends on the matches before it.
//  - 0 or 3 and more: scale 0.7, at the square;
//  - 1: scale 0.78, raised by 0.2 board units;
//  - 2: scale 0.78, shifted left by 30 interface units.
inline constexpr float kFinishScale = 0.7f;

DiceRace::Placement FinishPlacement(int leaderBoardCount);

}  // namespace Snakes_Ladder::Scripts::Rules
