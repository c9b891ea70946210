#include "games/snakes_ladder/rules/EffectChain.h"

#include <array>

namespace Snakes_Ladder::Scripts::Rules {

ArrivalChain ResolveArrival(const Board& board, int square) {
    ArrivalChain chain;
    std::array<bool, kPositionCount> visited{};
    int at = square;
    while (true) {
        const Effect e = board.EffectAt(at);
        if (e.kind == EffectKind::None) break;
        if (at >= 0 && at < kPositionCount) visited[at] = true;
        chain.moves.push_back(e);
        at = e.to;
        if (at < 0 || at >= kPositionCount) break;  // an unchecked board; no square to rest on
        if (visited[at]) {
            chain.loops = true;
            break;
        }
    }
    chain.restingSquare = at;
    return chain;
}

const char* EffectSound(EffectKind kind) {
    switch (kind) {
        case EffectKind::Snake: return "SnakeHiss";
        case EffectKind::Slide: return "Slide";
        case EffectKind::Ladder: return "LadderClimbing";
        case EffectKind::None: break;
    }
    return "";
}

}  // namespace Snakes_Ladder::Scripts::Rules
