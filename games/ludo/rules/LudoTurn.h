#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/ludo/rules/LudoRules.h"

// One seat's turn as plain values: what a roll leads to, a person's one forced six and the bot's pick.
namespace LudoRules {

// A draw in [min, maxExclusive): the shape of the shared generator's Range, so tests can queue faces.
using IntRange = std::function<int(int min, int maxExclusive)>;

enum class RollNext {
    PassTurn,  // no pawn may move (or a third six): the turn passes
    Draw,      // no pawn may move and nobody ever can: the match is a draw
    AutoMove,  // one movable pawn, or one joint: it moves by itself
    Choose,    // several: a person taps one, a bot picks by score
};

struct RollOutcome {
    int sixStepsCount = 0;
    bool nextShotPossible = false;
    bool threeSixes = false;
    std::vector<int> movable;
    RollNext next = RollNext::PassTurn;
    int autoPawn = -1;  // the pawn that moves by itself
};
RollOutcome OnRoll(const BoardState& board, int seat, int steps, int sixStepsCount);

// The pawn a bot moves among the movable ones: the highest score, the first on a tie.
int BotPick(const BoardState& board, int seat, int steps, const std::vector<int>& movable);

// A person's dice: one six is forced on one of the first five rolls of the match.
struct ForcedSixDice {
    int _randomValue = 0;
    bool _isSixRolled = false;
    static ForcedSixDice Create(const IntRange& draw) { return {draw(2, 8), false}; }
    int Roll(const IntRange& draw);
};

// Parses "n;n;..." with exactly `count` decimal integers; nothing for anything else.
std::optional<std::vector<int>> ParseNumbers(const std::string& text, std::size_t count);

}  // namespace LudoRules
