/*
 * Steps a square's counter up once per token already there and gathers the effects of each rule
 * whose count is reached on the way.
 */
#include "games/dice_race/SquareStack.h"

namespace DiceRace {

StackOutcome StackOnArrival(int playerCount, int othersOnSquare, std::span<const StackRule> rules) {
    StackOutcome out;
    out.playerCount = playerCount;
    for (int other = 0; other < othersOnSquare; ++other) {
        ++out.playerCount;
        for (const StackRule& rule : rules) {
            if (rule.count != out.playerCount) continue;
            // A later scale replaces an earlier one, while offsets add up. Starting at 1 with two
            // others, rules for counts 2 and 3 both apply.
            if (rule.arriving.scale) out.arriving.scale = rule.arriving.scale;
            out.arriving.raise += rule.arriving.raise;
            out.arriving.shiftX += rule.arriving.shiftX;
            if (rule.otherScale) out.others.push_back({other, *rule.otherScale});
        }
    }
    return out;
}

}  // namespace DiceRace
