#include "games/dice_race/RaceDirector.h"

namespace DiceRace {

void RaceDirector::Start(Match match, bool keepFinishCount) {
    match_ = std::move(match);
    rolling_.reset();
    step_ = 0;
    if (!keepFinishCount) finishCount_ = 0;
}

void RaceDirector::Clear() {
    match_.Leave();
    match_ = Match{};
    rolling_.reset();
    step_ = 0;
}

const RollOutcome* RaceDirector::Roll(int number) {
    RollOutcome out = match_.Roll(number);
    if (!out.accepted) return nullptr;
    rolling_ = std::move(out);
    step_ = 0;
    return &*rolling_;
}

RaceDirector::Arrival RaceDirector::Arrived(int seat) {
    Arrival a;
    if (!rolling_ || !match_.pending() || rolling_->seat != seat) return a;
    a.accepted = true;
    a.finishCount = finishCount_;
    const RollOutcome& out = *rolling_;
    a.rests = step_ + 1 >= out.moves.size();
    if (!a.rests) {
        a.next = &out.moves[++step_];
        return a;
    }
    a.finished = out.finished;
    a.matchOver = out.matchOver;
    a.pass = out.next;
    return a;
}

TurnPass RaceDirector::Settle() {
    if (!rolling_ || !match_.pending()) return {};
    const TurnPass pass = rolling_->next;
    match_.Settle(finishCount_);
    return pass;
}

TimeUp RaceDirector::TurnRanOut() { return match_.TurnRanOut(finishCount_); }

}  // namespace DiceRace
