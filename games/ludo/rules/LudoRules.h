#pragma once
#include <array>
#include <map>
#include <vector>

#include "games/ludo/rules/LudoBoard.h"
#include "games/ludo/rules/MatchRules.h"

// The rules of an online Ludo match as plain values: the pawns on the board,
// which of them may move, what a move does, and how a bot scores a move. Every
// client runs the same functions for every seat, so their boards agree.
namespace LudoRules {

struct PawnRef {
    int seat = 0;  // index in the sorted player list
    int pawn = 0;  // 0..3 within the seat
    bool operator==(const PawnRef&) const = default;
};

struct PawnState {
    int currentPosition = -1;  // index in the seat's path, -1 in the yard
    bool isOnBoard = false;
    int pawnInJoint = -1;  // the other pawn of its joint (same seat), or -1
    bool mainInJoint = false;
    bool InJoint() const { return pawnInJoint >= 0; }
};

struct SeatState {
    int quarter = 0;  // which corner of the board the seat plays from
    std::array<PawnState, kPawnsPerSeat> pawns;
    bool canEnterHome = false;
    int finishedPawns = 0;  // counted on the client that plays the seat's moves
};

struct ModeRules {
    bool canMakeJoint = false;
    bool needToKillOpponentToEnterHome = false;
    int pawnsToFinish = kPawnsPerSeat;
};
ModeRules RulesFor(MyGameMode mode);

struct Walk {
    PawnRef pawn;
    bool fromYard = false;
    std::vector<int> positions;  // path index after each hop
};

// What one move did, in the order a person sees it.
struct MoveOutcome {
    bool legal = false;
    int steps = 0;            // cells walked (half the roll for a joint)
    std::vector<Walk> walks;  // the joint's main pawn first
    int landingCell = -1;
    std::vector<PawnRef> captured;  // sent back to the yard, joint partners included
    bool jointFormed = false, jointDissolved = false;
    int reachedHome = 0;        // pawns of this move that reached home
    bool nextShot = false;      // a capture, or a pawn home that did not finish the seat
    bool seatFinished = false;  // only decided where the move is played
};

class BoardState {
public:
    BoardState(const BoardData& board, MyGameMode mode, const std::vector<int>& quarters);

    const BoardData& board() const { return *board_; }
    MyGameMode mode() const { return mode_; }
    const ModeRules& rules() const { return rules_; }
    int SeatCount() const { return static_cast<int>(seats.size()); }
    bool Valid(PawnRef p) const;

    PawnState& Pawn(PawnRef p) { return seats[static_cast<std::size_t>(p.seat)].pawns[static_cast<std::size_t>(p.pawn)]; }
    const PawnState& Pawn(PawnRef p) const { return seats[static_cast<std::size_t>(p.seat)].pawns[static_cast<std::size_t>(p.pawn)]; }
    // The cell a path index of a seat lands on; -1 off the path.
    int CellFor(int seat, int position) const;
    int CellOf(PawnRef p) const { return CellFor(p.seat, Pawn(p).currentPosition); }
    // The pawns on a cell in order of arrival.
    const std::vector<PawnRef>& PawnsOn(int cell) const;

    bool CheckIfCanMove(PawnRef p, int steps) const;
    std::vector<int> MovablePawns(int seat, int steps) const;
    int GetMoveScore(PawnRef p, int steps) const;
    // True only with the home lock on, every pawn of every seat on the board and none able to move one step.
    bool CheckDraw() const;

    // Plays a move the rules allow (an illegal one changes nothing). `playsHere`: this client
    // plays the move (its own or a bot's), so it counts the pawns home and decides the finish.
    MoveOutcome Apply(PawnRef p, int roll, bool playsHere);
    // The seat's pawns go back to the yard (its player left the match).
    std::vector<PawnRef> SendSeatHome(int seat);
    // Every occupied cell with its pawns in arrival order, and the board put back from them:
    // a client that fell out of step redraws from the referee's copy.
    const std::map<int, std::vector<PawnRef>>& Cells() const { return cells_; }
    void Restore(std::vector<SeatState> seatStates, std::map<int, std::vector<PawnRef>> cells);

    std::vector<SeatState> seats;

private:
    void Remove(PawnRef p);
    void ToYard(PawnRef p, std::vector<PawnRef>& out);

    const BoardData* board_;
    MyGameMode mode_;
    ModeRules rules_;
    std::map<int, std::vector<PawnRef>> cells_;
};

// How the n pawns on one cell are laid out: the local player's drawn last (on top),
// side by side at 20 / n apart and scaled down a little per extra pawn.
struct StackSlot {
    PawnRef pawn;
    float dx = 0;  // interface units from the cell's centre
    float scale = 1;
};
std::vector<StackSlot> StackLayout(const std::vector<PawnRef>& pawns, int mySeat);

}  // namespace LudoRules
