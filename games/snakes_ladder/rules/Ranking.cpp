/*
 * Produces the ranking from its own copy of the finishing order, so the Adder reversal leaves the
 * caller's list as it was: seats 2, 0, 1 become 1, 0, 2.
 */
#include "games/snakes_ladder/rules/Ranking.h"

#include <algorithm>

#include "games/snakes_ladder/rules/MatchTypes.h"

namespace Snakes_Ladder::Scripts::Rules {

std::vector<int> RankSeats(std::vector<int> playerLeaderboard, int gameType, bool endedByFinishes) {
    if (gameType == kAdder && endedByFinishes) std::reverse(playerLeaderboard.begin(), playerLeaderboard.end());
    return playerLeaderboard;
}

}  // namespace Snakes_Ladder::Scripts::Rules
