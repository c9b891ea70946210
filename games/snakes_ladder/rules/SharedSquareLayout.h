#pragma once
#include "games/dice_race/SquareStack.h"

namespace Snakes_Ladder::Scripts::Rules {

// Tokens sharing a square. The square's playerCount goes up by one for each
// other playing token there when a token arrives: with two, three and four
// tokens it reaches 1, 3 and 6.
//  - 1: the arriving token is scaled to 0.78 and raised by 0.2 board units,
//       the token already there is scaled to 0.78;
//  - 3: the arriving token is scaled to 0.78 and shifted left by 30 interface units;
//  - 6: the arriving token is scaled to 0.78 and shifted right by 30 interface units.
inline constexpr float kSharedScale = 0.78f;
inline constexpr float kSharedRaise = 0.2f;
inline constexpr float kSharedShift = 30.0f;

DiceRace::StackOutcome LayoutSharedSquare(int playerCount, int othersOnSquare);

// A token leaves the square (a walk starts, or an effect moves it on).
constexpr int LeaveSharedSquare(int playerCount) { return DiceRace::StackOnLeave(playerCount); }

}  // namespace Snakes_Ladder::Scripts::Rules
