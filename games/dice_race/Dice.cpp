#include "games/dice_race/Dice.h"

#include <algorithm>

namespace DiceRace {

int DrawFace(const IntRange& range) {
    // A misbehaving source must never produce a move outside the die.
    return std::clamp(range(1, kFaceCount + 1), 1, kFaceCount);
}

}  // namespace DiceRace
