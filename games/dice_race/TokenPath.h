#pragma once
#include <vector>

namespace DiceRace {

// A walk along a race track of positions 0 (the start, off the board) to
// positionCount - 1 (the last square), computed before the token moves.
struct WalkPlan {
    // False when the roll would carry the token past the last square: the move
    // is lost and the token stays.
    bool isMoveAllowed = false;
    // The position the token is on after the walk (unchanged when not allowed).
    int progressWayCount = 0;
    // Positions the token heads for one after another, ending with the target.
    std::vector<int> waypoints;
    // Positions where a footstep sounds: each waypoint reached before the target.
    std::vector<int> footsteps;
};

// progressWayCount: where the token is; wayCount: the next waypoint of the
// token's walk (1 for a new token at its home spot, its own square after an
// arrival, so the walk first re-centres on that square).
WalkPlan PlanWalk(int progressWayCount, int wayCount, int roll, int positionCount);

}  // namespace DiceRace
