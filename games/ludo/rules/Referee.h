#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/ludo/rules/LudoTurn.h"
#include "games/ludo/rules/MatchFrame.h"

// One online Ludo match as the room server referees it: a plain value that draws the
// faces, takes the intents of the seat on turn, plays the bots, and says what happened as
// the events every client applies in order. Clients never decide an outcome themselves.
namespace LudoRules {

// What the referee broadcasts. The first four keep the match's old event codes.
inline constexpr int kEventRolled = 50;     // "face;seat"
inline constexpr int kEventMoved = 51;      // "pawn;seat;face"
inline constexpr int kEventTurn = 172;      // the seat whose turn begins
inline constexpr int kEventFinished = 178;  // the id of a seat that finished, in order of places
inline constexpr int kEventOver = 181;      // {draw, places}: the match has ended
inline constexpr int kEventSeatLeft = 182;  // a seat's player left: its pawns go back to the yard

struct RefereeEvent {
    int code = 0;
    nlohmann::json data;
};

enum class TurnPhase { NotStarted, Roll, Move, Passing, Over };
const char* PhaseName(TurnPhase phase);
std::optional<TurnPhase> ParsePhase(const std::string& name);

struct MatchSetup {
    std::vector<std::string> ids;  // every seat in any order; bots have ids of MatchRules::BotId
    MyGameMode mode = MyGameMode::Classic;
    int stake = 0;
    int firstPlayer = 0;  // index among the sorted seats; anything else starts with seat 0
};

class Referee {
public:
    Referee(const BoardData& board, MatchSetup setup, IntRange draw);

    // The first turn. Nothing happens before it: intents are refused.
    std::vector<RefereeEvent> Start();
    // A person's intents; an empty answer means accepted (its events are appended to `out`),
    // anything else is why it was refused, and nothing changed.
    std::string Roll(int seat, std::vector<RefereeEvent>& out);
    std::string Move(int seat, int pawn, std::vector<RefereeEvent>& out);
    // The seat's own pass when its ring has emptied.
    std::string Pass(int seat, std::vector<RefereeEvent>& out);
    // The server's steps: the turn passes (a roll that moved nothing, or a seat that did not act
    // in time), and a bot on turn rolls or picks its move.
    void PassTurn(std::vector<RefereeEvent>& out);
    void BotAct(std::vector<RefereeEvent>& out);
    // A player left the match for good.
    void Leave(int seat, std::vector<RefereeEvent>& out);

    int SeatCount() const { return static_cast<int>(seats_.size()); }
    int SeatOf(const std::string& id) const;
    const std::string& IdOf(int seat) const { return seats_[static_cast<std::size_t>(seat)].id; }
    bool SeatIsBot(int seat) const;
    bool SeatPlays(int seat) const;  // still in the match and not finished
    int current() const { return current_; }
    TurnPhase phase() const { return phase_; }
    bool over() const { return phase_ == TurnPhase::Over; }
    int face() const { return face_; }
    const std::vector<int>& movable() const { return movable_; }
    const std::vector<int>& places() const { return places_; }
    bool drawn() const { return drawn_; }
    const BoardState& board() const { return board_; }
    const MatchSetup& setup() const { return setup_; }

    // Whose turn it is and what it waits for, sent with every event.
    nlohmann::json TurnInfo() const;
    // The whole match, for a client that must redraw from it.
    nlohmann::json Snapshot() const;

private:
    struct Seat {
        std::string id;
        bool bot = false, left = false, finished = false;
        ForcedSixDice dice;
    };
    std::string Refusal(int seat, TurnPhase wanted) const;
    void ApplyRoll(int face, std::vector<RefereeEvent>& out);
    void ApplyMove(int pawn, std::vector<RefereeEvent>& out);
    void NextTurn(std::vector<RefereeEvent>& out);
    // Ends the match when fewer than two seats play on; true when it ended.
    bool CheckEnd(std::vector<RefereeEvent>& out);
    void End(bool draw, std::vector<RefereeEvent>& out);

    MatchSetup setup_;
    IntRange draw_;
    std::vector<Seat> seats_;
    BoardState board_;
    int current_ = 0;
    TurnPhase phase_ = TurnPhase::NotStarted;
    int face_ = 0, sixes_ = 0;
    bool rolledSix_ = false, drawn_ = false;
    std::vector<int> movable_, places_;
};

// A snapshot back as a board: the seats' pawns and each cell's pawns in arrival order.
bool RestoreBoard(BoardState& board, const nlohmann::json& snapshot);

}  // namespace LudoRules
