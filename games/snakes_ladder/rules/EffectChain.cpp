/*
 * Works out where a token arriving on a square ends up, by running the general DiceRace resolution
 * on the board and handing the outcome back in the board's own types.
 */
#include "games/snakes_ladder/rules/EffectChain.h"

#include "games/snakes_ladder/rules/SnakesMatch.h"

namespace Snakes_Ladder::Scripts::Rules {

ArrivalChain ResolveArrival(const Board& board, int square) {
    // The track is built from gridList on each call, so editing only a board's lists after
    // MakeBoard changes nothing here.
    const DiceRace::EffectChain resolved = DiceRace::ResolveEffects(MakeTrack(board), square);
    ArrivalChain chain;
    for (const DiceRace::Move& m : resolved.moves) chain.moves.push_back({KindOf(*m.effect), m.from, m.to, m.effect->detail});
    chain.restingSquare = resolved.restingSquare;
    chain.loops = resolved.loops;
    return chain;
}

}  // namespace Snakes_Ladder::Scripts::Rules
