#pragma once
#include <vector>

#include "games/snakes_ladder/rules/BoardData.h"

namespace Snakes_Ladder::Scripts::Rules {

// What follows a token's rest on a square of a board: the straight moves it
// makes (snake, ladder, slide), each ending in another arrival, until it rests
// on a plain square. The board's view of DiceRace::ResolveEffects, the same
// resolution the match plays.
struct ArrivalChain {
    std::vector<Effect> moves;
    int restingSquare = 0;
    // The effects lead back to a square already visited; a token would never
    // rest. Checked boards never loop; the moves stop at the repeat.
    bool loops = false;
};

ArrivalChain ResolveArrival(const Board& board, int square);

}  // namespace Snakes_Ladder::Scripts::Rules
