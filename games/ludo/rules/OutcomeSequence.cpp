#include "games/ludo/rules/OutcomeSequence.h"

namespace LudoRules {

TurnNow TurnNow::From(const nlohmann::json& turn) {
    TurnNow t;
    if (!turn.is_object()) return t;
    if (auto s = turn.find("seat"); s != turn.end() && s->is_number_integer()) t.seat = s->get<int>();
    if (auto p = turn.find("phase"); p != turn.end() && p->is_string()) t.phase = ParsePhase(p->get<std::string>()).value_or(TurnPhase::NotStarted);
    if (auto f = turn.find("face"); f != turn.end() && f->is_number_integer()) t.face = f->get<int>();
    if (auto m = turn.find("movable"); m != turn.end() && m->is_array())
        for (const auto& i : *m)
            if (i.is_number_integer()) t.movable.push_back(i.get<int>());
    return t;
}

OutcomeSequence::Offered OutcomeSequence::Offer(MatchOutcome o) {
    std::uint64_t newest = queue_.empty() ? last_ : queue_.back().seq;
    if (o.seq == 0 || o.seq <= newest) return Offered::Duplicate;
    if (awaiting_) {
        // Kept: those after the state's sequence number apply once it has come.
        if (queue_.size() < kLimit) queue_.push_back(std::move(o));
        return Offered::Queued;
    }
    if (o.seq != newest + 1 || queue_.size() >= kLimit) {
        queue_.clear();
        queue_.push_back(std::move(o));
        awaiting_ = true;
        return Offered::Gap;
    }
    queue_.push_back(std::move(o));
    return Offered::Queued;
}

std::optional<MatchOutcome> OutcomeSequence::Next() {
    if (awaiting_ || queue_.empty()) return std::nullopt;
    MatchOutcome o = std::move(queue_.front());
    queue_.pop_front();
    return o;
}

void OutcomeSequence::Applied(const MatchOutcome& o) {
    last_ = o.seq;
    turn_ = o.turn;
}

void OutcomeSequence::AwaitState() { awaiting_ = true; }

void OutcomeSequence::StateArrived(std::uint64_t seq, TurnNow turn) {
    awaiting_ = false;
    while (!queue_.empty() && queue_.front().seq <= seq) queue_.pop_front();
    for (std::size_t i = 0; i < queue_.size(); ++i)
        if (queue_[i].seq != seq + 1 + i) {
            queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i), queue_.end());
            break;
        }
    last_ = seq;
    turn_ = std::move(turn);
}

}  // namespace LudoRules
