/*
 * Tracks whose turn it is, takes finished seats out of play and fixes the final ranking of a
 * match. A seat that leaves play moves from activePlayers to playerLeaderboard, so the order of
 * leaving is the order RankSeats receives. A finish goes through HandleFindIndex100, and the
 * following TogglePlayer picks up the index it saved. The caller owns the running count of
 * finishers and passes it in by reference.
 */
#include "games/snakes_ladder/rules/TurnOrder.h"

#include <algorithm>

#include "games/snakes_ladder/rules/MatchTypes.h"
#include "games/snakes_ladder/rules/Ranking.h"

namespace Snakes_Ladder::Scripts::Rules {

TurnOrder TurnOrder::Init(int index, int gameMode) {
    TurnOrder order;
    order.gameMode = gameMode;
    order.totalPlayers = gameMode == kAgainstComputer ? 2 : std::clamp(index, kMinSeats, kMaxSeats);
    for (int seat = 0; seat < order.totalPlayers; ++seat) {
        order.activePlayers.push_back(seat);
        order.seats.push_back({seat, 0, 0});
    }
    return order;
}

int TurnOrder::GetActivePlayer() const {
    if (playerTurnCount < 0 || playerTurnCount >= static_cast<int>(activePlayers.size())) return -1;
    return activePlayers[playerTurnCount];
}

TurnPass TurnOrder::TogglePlayer() {
    TurnPass pass;
    const int playing = static_cast<int>(activePlayers.size());
    // Against the computer the match is decided once either token finished.
    if ((gameMode == kAgainstComputer && playing == 1) || playing == 0 || matchEnded) {
        pass.playerTurnCount = playerTurnCount;
        return pass;
    }
    int next = playerTurnCount + 1;
    // Erasing a finished seat moves its follower into the same index. With {0, 1, 2} and seat 1
    // finishing, the list becomes {0, 2} and index 1 is seat 2; had seat 2 finished, index 2 would
    // be past the end and wrap to 0.
    if (winFlag) {
        next = playerWinCheck;
        winFlag = false;
    }
    if (next >= playing) next = 0;
    playerTurnCount = next;
    pass.passed = true;
    pass.playerTurnCount = next;
    pass.startComputerRoll = gameMode == kAgainstComputer && next == 1;
    return pass;
}

void TurnOrder::HandleFindIndex100(int& leaderBoardCount) {
    const int seat = GetActivePlayer();
    if (seat < 0) return;
    winFlag = true;
    // Saved before DeactivateCurrentPlayer, which resets playerTurnCount to 0.
    playerWinCheck = playerTurnCount;
    ++leaderBoardCount;
    seats[seat].winPosition = leaderBoardCount;
    DeactivateCurrentPlayer();
}

void TurnOrder::DeactivateCurrentPlayer() {
    const int seat = GetActivePlayer();
    if (seat < 0) return;
    playerLeaderboard.push_back(seat);
    activePlayers.erase(activePlayers.begin() + playerTurnCount);
    playerTurnCount = 0;
}

void TurnOrder::ForfeitCurrentPlayer(int& leaderBoardCount) {
    // Needs an opponent to record. If seat 0 forfeits, the turn moves to seat 1, which goes on the
    // leaderboard first; seat 0 follows in ShowWinScreen.
    if (activePlayers.size() < 2) return;
    TogglePlayer();
    ++leaderBoardCount;
    seats[GetActivePlayer()].winPosition = leaderBoardCount;
    DeactivateCurrentPlayer();
}

const std::vector<int>& TurnOrder::ShowWinScreen(bool flag, int gameType) {
    if (matchEnded) return ranking;
    matchEnded = true;
    // Normally one token is left; any others still playing keep their seat order.
    for (int seat : activePlayers) playerLeaderboard.push_back(seat);
    ranking = RankSeats(playerLeaderboard, gameType, flag);
    return ranking;
}

const char* FinishSound(int gameType) {
    if (gameType == kAdder) return "LoseSound";
    if (gameType == kClassic) return "InHome";
    return "";
}

}  // namespace Snakes_Ladder::Scripts::Rules
