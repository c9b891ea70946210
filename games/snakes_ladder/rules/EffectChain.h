#pragma once
#include <vector>

#include "games/snakes_ladder/rules/BoardData.h"

namespace Snakes_Ladder::Scripts::Rules {

// What follows a token's arrival on a square: the straight moves it makes
// (snake, ladder, slide), each ending in another arrival, until it rests on a
// plain square, where the turn passes.
struct ArrivalChain {
    std::vector<Effect> moves;
    int restingSquare = 0;
    // The effects lead back to a square already visited; a token would never
    // rest. Valid boards never loop; the moves stop at the repeat.
    bool loops = false;
};

ArrivalChain ResolveArrival(const Board& board, int square);

// Sound played when a straight move starts; empty for a plain square.
const char* EffectSound(EffectKind kind);

}  // namespace Snakes_Ladder::Scripts::Rules
