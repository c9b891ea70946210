#pragma once
#include <optional>
#include <vector>

// The match model of the dice-race games: one value that decides every rule of
// a race, while the game's components only animate what it decided.
//
// Usage:
//   DiceRace::Track track(101);                       // positions 0 (start) .. 100 (finish)
//   track.Set(17, {kLadder, 38});                      // straight move, kind is the game's own tag
//   track.Set(42, {kExtraRuns, 48, /*walks=*/true});   // walks on square by square
//   track.Set(4, {kOut, 0, false, /*sendsHome=*/true});
//   DiceRace::Match match(track, {.seats = 2, .computerSeat = 1, .forfeitAt = 4});
//
//   auto out = match.Roll(number);        // the active seat rolled: what will happen
//   // animate out.moves[0] (the walk), then each later move (an effect) in order,
//   // playing each move's effect first; when the token rests:
//   int place = match.Settle(leaderBoardCount);   // commits position, finish and turn
//   // then show out.next (whose turn it is, whether the computer rolls); when
//   // out.matchOver, no turn follows: end with match.End(true) when the game is ready.
//
//   auto t = match.TurnRanOut(leaderBoardCount);  // the turn timer emptied
//   match.Leave();                                 // the match is left from pause or quit
//
// Nothing changes between Roll and Settle: a second roll, a timed-out turn or a
// Settle without a roll are refused, so a late animation cannot move a seat twice.
namespace DiceRace {

// What a square does to a token that comes to rest on it. A chain of effects
// follows when `to` carries an effect too.
struct CellEffect {
    int kind = 0;            // the game's tag: which effect plays (a snake, a ladder, a dismissal)
    int to = 0;              // the position the token is sent to
    bool walks = false;      // walks square by square to `to`; otherwise travels straight there
    bool sendsHome = false;  // the token goes back to its home spot; its next walk starts at square 1
    int detail = 0;          // carried for the game (which animation plays)
    bool operator==(const CellEffect&) const = default;
};

// The race track: positions 0 (the start, off the board) to last() (the finish,
// reached only by the exact number), and the effects of its squares.
class Track {
public:
    Track() = default;
    explicit Track(int positionCount);

    // An effect outside the track is ignored.
    void Set(int position, CellEffect effect);
    const CellEffect* EffectAt(int position) const;

    int positionCount() const { return static_cast<int>(cells_.size()); }
    int last() const { return positionCount() - 1; }
    bool Contains(int position) const { return position >= 0 && position < positionCount(); }

private:
    std::vector<std::optional<CellEffect>> cells_;
};

// One move of a token: the roll's walk, or the travel an effect starts.
struct Move {
    int from = 0;
    int to = 0;
    // Positions the token heads for one after another, ending with `to`; a
    // footstep sounds at each one reached before `to`. A straight move has only `to`.
    std::vector<int> waypoints;
    std::optional<CellEffect> effect;  // what sent the token; empty for the roll's own walk
    bool operator==(const Move&) const = default;
};

// The effects that follow a token's rest on `square`, each one a move, in order.
struct EffectChain {
    std::vector<Move> moves;
    int restingSquare = 0;
    // The effects lead back to a square already visited, so a token would
    // never rest; the chain stops at the repeat. Checked boards never loop.
    bool loops = false;
};
EffectChain ResolveEffects(const Track& track, int square);

struct MatchOptions {
    int seats = 2;
    int computerSeat = -1;  // the seat the computer rolls for, or -1
    // Turns a seat may lose to the timer before it forfeits the match, counted
    // per seat; 0: a lost turn only passes the turn and nothing is counted.
    int forfeitAt = 0;
    // The ranking of a match ended by finishes is reversed: the seat that stayed
    // longest ranks first. A forfeit is never reversed, so the seat that walked
    // away ranks last.
    bool reverseRanking = false;
};

struct TurnPass {
    bool passed = false;         // false: nobody gets a further turn
    int playerTurnCount = 0;     // the index of the seat whose turn it is, in activePlayers()
    int seat = -1;               // that seat
    bool computerRolls = false;  // the computer seat's turn has come
};

struct RollOutcome {
    bool accepted = false;  // false: not the moment for a roll, nothing happens
    int seat = -1;
    int roll = 0;
    bool moved = false;      // false: the roll would pass the last square; the token stays
    std::vector<Move> moves;  // the walk first, then the chain of effects in order
    int restingSquare = 0;
    bool finished = false;   // the token rests on the last square and leaves play
    bool matchOver = false;  // one seat is left: no further turn is given
    TurnPass next;           // the turn after the move has settled
};

struct TimeUp {
    bool accepted = false;
    int seat = -1;
    int exhaustCount = 0;      // turns this seat has lost, when they are counted
    int missedMoveIndex = -1;  // the missed-turn mark to show (0-based), or -1
    bool forfeited = false;    // the seat lost its last allowed turn: the match is over
    int winPosition = 0;       // on a forfeit, the place recorded for the opponent
    TurnPass next;
};

struct SeatRecord {
    int position = 0;      // where the token rests
    int winPosition = 0;   // finishing place, 1 = first; 0 while playing
    int exhaustCount = 0;  // turns lost to the timer
    int nextWaypoint = 1;  // the first waypoint of its next walk: square 1 from home, else its own square
};

class Match {
public:
    Match() = default;
    Match(Track track, MatchOptions options);

    // The active seat rolled `number` (1..6). A roll while another is being
    // animated, or once the match is decided, is refused.
    RollOutcome Roll(int number);
    // The token of the pending roll has come to rest: its position, its finish
    // (placed after leaderBoardCount, which counts up) and the turn pass take
    // effect. Returns the finishing place, 0 when it did not finish.
    int Settle(int& leaderBoardCount);

    // The active seat's turn timer ran out (no roll pending).
    TimeUp TurnRanOut(int& leaderBoardCount);

    // The match is left: no further turn, roll or ranking.
    void Leave();

    // Ends the match: seats still playing follow the finishers, and the ranking
    // is fixed. A second call returns the same ranking.
    const std::vector<int>& End(bool endedByFinishes);

    int ActiveSeat() const;  // -1 when no seat plays
    int playerTurnCount() const { return playerTurnCount_; }
    const std::vector<int>& activePlayers() const { return active_; }
    const std::vector<int>& playerLeaderboard() const { return leaderboard_; }
    const std::vector<int>& ranking() const { return ranking_; }
    const SeatRecord& seat(int s) const { return seats_.at(static_cast<size_t>(s)); }
    int seatCount() const { return static_cast<int>(seats_.size()); }
    const Track& track() const { return track_; }
    const MatchOptions& options() const { return options_; }
    bool running() const { return running_; }    // neither ended nor left
    bool decided() const { return decided_; }    // no further turn will be given
    bool pending() const { return pending_.has_value(); }

private:
    TurnPass PlanPass(int playing, int finishedIndex) const;
    void Apply(const TurnPass& pass);
    void TakeOutOfPlay(int index);

    Track track_;
    MatchOptions options_;
    std::vector<SeatRecord> seats_;
    std::vector<int> active_;       // seats still playing, in seat order
    std::vector<int> leaderboard_;  // seats in finishing order
    std::vector<int> ranking_;
    int playerTurnCount_ = 0;
    bool running_ = false;
    bool decided_ = false;
    std::optional<RollOutcome> pending_;
};

}  // namespace DiceRace
