#pragma once
#include <vector>

namespace Snakes_Ladder::Scripts::Rules {

// Per seat, what the turn order and the timer keep about it.
struct SeatRecord {
    int seat = 0;
    int winPosition = 0;   // finishing place, 1 = first to finish; 0 while playing
    int exhaustCount = 0;  // turns lost to the turn timer
};

// The outcome of passing the turn.
struct TurnPass {
    bool passed = false;             // false: nobody gets a further turn
    int playerTurnCount = 0;         // the new index into activePlayers
    bool startComputerRoll = false;  // the computer seat's turn has come
};

// Seats, turns and finishes of one match, as the PlayerManager keeps them.
// Seats are 0..totalPlayers-1; lists hold seat numbers.
struct TurnOrder {
    int gameMode = 0;
    int totalPlayers = 2;
    std::vector<int> activePlayers;      // still playing, in seat order
    std::vector<int> playerLeaderboard;  // in finishing order, then the last one playing
    std::vector<SeatRecord> seats;
    int playerTurnCount = 0;  // index in activePlayers of the seat whose turn it is
    int playerWinCheck = 0;   // the index that gets the next turn after a finish
    bool winFlag = false;     // a finish happened in this turn
    bool matchEnded = false;  // ShowWinScreen has run
    std::vector<int> ranking;

    // A match of `index` seats; seat 0 has the first turn. A match against the
    // computer always has 2 seats; other counts are kept within 2..4.
    static TurnOrder Init(int index, int gameMode);

    // The seat whose turn it is, or -1 when no token is playing.
    int GetActivePlayer() const;

    // Pass the turn: to the next index, or after a finish to the index the
    // finished seat had (which now names the seat that followed it).
    TurnPass TogglePlayer();

    // The active seat reached square 100: record its place and take it out of play.
    void HandleFindIndex100(int& leaderBoardCount);

    void DeactivateCurrentPlayer();

    // Exactly one token is left: the match ends after its short delay.
    bool IsLastPlayerLeft() const { return activePlayers.size() == 1; }

    // The active seat lost its last allowed turn to the timer: the turn passes,
    // the opponent is recorded as the finisher and leaves play.
    void ForfeitCurrentPlayer(int& leaderBoardCount);

    // End the match: whoever still plays joins the leaderboard and the ranking
    // is fixed (see RankSeats). A second call returns the same ranking.
    const std::vector<int>& ShowWinScreen(bool flag, int gameType);
};

// Sound of a token reaching square 100: "LoseSound" in Adder, "InHome" in
// Classic, none for game type 2.
const char* FinishSound(int gameType);

}  // namespace Snakes_Ladder::Scripts::Rules
