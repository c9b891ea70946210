#pragma once
#include <optional>
#include <vector>

#include "games/dice_race/Match.h"

namespace DiceRace {

// The flow of a dice-race match, the same in every game of the family: a roll goes to the match,
// the token walks the outcome's moves one after another, reports each arrival, and the director
// says what follows (the next move, the rest and its finish, the end of the match) and settles
// the roll when the token rests. It owns the match, the roll being animated, the finishing count
// and the ranking; the game's seat manager keeps only what it shows.
class RaceDirector {
public:
    // What the token's arrival at the end of its current move means.
    struct Arrival {
        bool accepted = false;       // false: no roll of this seat is being animated (a late report)
        bool rests = false;          // the token has come to rest: the roll is over
        bool finished = false;       // it rests on the last square and leaves play
        bool matchOver = false;      // it rests and one seat is left: no further turn
        int finishCount = 0;         // finishes counted before this one (where a finisher is laid out)
        const Move* next = nullptr;  // while it does not rest: the move the square's effect starts
        TurnPass pass;               // once it rests: the turn that follows
    };

    // A new match, as the game made it from its board. The finishing count starts again unless
    // the game keeps it for the whole scene.
    void Start(Match match, bool keepFinishCount = false);
    // No match any more; what is still animating reports into nothing.
    void Clear();

    // The active seat rolled: what to animate, or null when the roll is refused. A roll that
    // cannot move the token (`moved` false) is settled by the game once it has shown that.
    const RollOutcome* Roll(int number);
    // The token of `seat` reached the end of its current move.
    Arrival Arrived(int seat);
    // The token rests (or a roll did not move it): settles the roll. The cricket game settles on
    // its cell's cue. Returns the pass, not passed when no roll was pending.
    TurnPass Settle();
    // The active seat's timer ran out.
    TimeUp TurnRanOut();
    // The match is left from pause or quit.
    void Leave() { match_.Leave(); }
    // Ends the match and fixes the ranking.
    const std::vector<int>& End(bool byFinishes) { return match_.End(byFinishes); }

    const Match& match() const { return match_; }
    const RollOutcome* rolling() const { return rolling_ ? &*rolling_ : nullptr; }
    size_t step() const { return step_; }
    int finishCount() const { return finishCount_; }

private:
    Match match_;
    std::optional<RollOutcome> rolling_;
    size_t step_ = 0;  // the move of the rolling outcome now playing
    int finishCount_ = 0;
};

}  // namespace DiceRace
