#pragma once
#include <vector>

namespace Snakes_Ladder::Scripts::Rules {

// The final ranking of a match, best first, from playerLeaderboard (seats in
// finishing order, then the last one playing).
//
// endedByFinishes is ShowWinScreen's flag: true when the match ended because
// one token was left, false when a player forfeited on the turn timer.
//  - Classic and game type 2: the finishing order is the ranking.
//  - Adder, ended by finishes: reversed; the token that stayed on the board
//    longest ranks first and the first to reach square 100 ranks last.
//  - Any type, forfeit: never reversed. The leaderboard then holds the
//    opponent (recorded as the finisher) before the forfeiting seat, so the
//    seat that walked away from the match ranks last, as a forfeit should.
std::vector<int> RankSeats(std::vector<int> playerLeaderboard, int gameType, bool endedByFinishes);

}  // namespace Snakes_Ladder::Scripts::Rules
