#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/ludo/rules/Referee.h"

// A client's copy of the referee's match as plain values: the turn the referee last told of
// (seat and explicit phase) and its outcomes in their sequence. An outcome after a gap, or
// a board that cannot apply one, means the client asks for the whole match and waits for it.
namespace LudoRules {

struct TurnNow {
    int seat = -1;
    TurnPhase phase = TurnPhase::NotStarted;
    int face = 0;
    std::vector<int> movable;
    static TurnNow From(const nlohmann::json& turn);  // the referee's TurnInfo
};

struct MatchOutcome {
    int code = 0;
    nlohmann::json data;
    std::uint64_t seq = 0;
    TurnNow turn;  // after the step this outcome belongs to
};

class OutcomeSequence {
public:
    enum class Offered { Queued, Duplicate, Gap };
    static constexpr std::size_t kLimit = 256;

    // A broadcast outcome. Gap: the caller asks for the match's state (AwaitState is already set).
    Offered Offer(MatchOutcome o);
    // The next outcome to show, in order; none while the state is awaited.
    std::optional<MatchOutcome> Next();
    void Applied(const MatchOutcome& o);
    // Asked for the whole match: outcomes wait until it comes.
    void AwaitState();
    // The whole match at `seq`: what it covers is dropped, and outcomes past a further gap too.
    void StateArrived(std::uint64_t seq, TurnNow turn);
    void Clear() { queue_.clear(); }

    bool awaitingState() const { return awaiting_; }
    std::uint64_t last() const { return last_; }
    const TurnNow& turn() const { return turn_; }
    std::size_t waiting() const { return queue_.size(); }

private:
    std::deque<MatchOutcome> queue_;
    std::uint64_t last_ = 0;
    bool awaiting_ = false;
    TurnNow turn_;
};

}  // namespace LudoRules
