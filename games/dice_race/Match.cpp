/*
 * Decides a race in two phases: Roll computes the whole outcome from the current state and stores
 * it as pending, and Settle later commits it. Roll resolves the walk, follows the chain of square
 * effects and plans the next turn without touching seats or turn order. Turns are indexes into the
 * list of seats still playing, so removing a seat shifts the meaning of later indexes. TurnRanOut
 * plans and applies a pass in one call, and may end the match by forfeit.
 */
#include "games/dice_race/Match.h"

#include <algorithm>
#include <utility>

namespace DiceRace {

// At least one cell is kept, so last() is never negative for a track built here.
Track::Track(int positionCount) : cells_(static_cast<size_t>(std::max(positionCount, 1))) {}

void Track::Set(int position, CellEffect effect) {
    // An effect that would send a token off the track could never be animated.
    if (!Contains(position) || !Contains(effect.to)) return;
    cells_[static_cast<size_t>(position)] = effect;
}

const CellEffect* Track::EffectAt(int position) const {
    if (!Contains(position)) return nullptr;
    const auto& cell = cells_[static_cast<size_t>(position)];
    return cell ? &*cell : nullptr;
}

namespace {

// Every position from `from` to `to` in walking order, both included.
std::vector<int> Walk(int from, int to) {
    std::vector<int> out;
    const int step = to >= from ? 1 : -1;
    for (int i = from;; i += step) {
        out.push_back(i);
        if (i == to) break;
    }
    return out;
}

}  // namespace

EffectChain ResolveEffects(const Track& track, int square) {
    EffectChain chain;
    std::vector<bool> visited(static_cast<size_t>(track.positionCount()), false);
    int at = square;
    // The last square ends the token's race: nothing moves it on from there.
    while (at != track.last()) {
        const CellEffect* e = track.EffectAt(at);
        if (!e) break;
        visited[static_cast<size_t>(at)] = true;
        Move m;
        m.from = at;
        m.to = e->to;
        m.waypoints = e->walks ? Walk(at, e->to) : std::vector<int>{e->to};
        m.effect = *e;
        chain.moves.push_back(std::move(m));
        at = e->to;
        // With effects 5 to 9 and 9 to 5, a token landing on 5 gets two moves, then finds 5
        // already visited and stops there with `loops` set.
        if (visited[static_cast<size_t>(at)]) {
            chain.loops = true;
            break;
        }
    }
    chain.restingSquare = at;
    return chain;
}

Match::Match(Track track, MatchOptions options) : track_(std::move(track)), options_(options) {
    options_.seats = std::max(options_.seats, 1);
    for (int s = 0; s < options_.seats; ++s) {
        seats_.push_back({});
        active_.push_back(s);
    }
    running_ = true;
}

int Match::ActiveSeat() const {
    if (playerTurnCount_ < 0 || playerTurnCount_ >= static_cast<int>(active_.size())) return -1;
    return active_[static_cast<size_t>(playerTurnCount_)];
}

// `playing` counts the seats left after any finish, while active_ still holds the finisher. With
// seats {0, 1, 2} and index 1 finishing, `playing` is 2, `next` is 1 and the shortened list {0, 2}
// gives seat 2. If index 2 finishes, `next` wraps to 0.
TurnPass Match::PlanPass(int playing, int finishedIndex) const {
    TurnPass pass;
    pass.playerTurnCount = playerTurnCount_;
    // With one seat left the match is decided and nobody gets another turn.
    if (playing <= 1) return pass;
    // After a finish the finished seat's index names the seat that followed it.
    int next = finishedIndex >= 0 ? finishedIndex : playerTurnCount_ + 1;
    if (next >= playing) next = 0;
    std::vector<int> after = active_;
    if (finishedIndex >= 0) after.erase(after.begin() + finishedIndex);
    pass.passed = true;
    pass.playerTurnCount = next;
    pass.seat = after[static_cast<size_t>(next)];
    pass.computerRolls = pass.seat == options_.computerSeat;
    return pass;
}

void Match::Apply(const TurnPass& pass) {
    if (pass.passed) playerTurnCount_ = pass.playerTurnCount;
}

void Match::TakeOutOfPlay(int index) {
    leaderboard_.push_back(active_[static_cast<size_t>(index)]);
    active_.erase(active_.begin() + index);
    // Only a placeholder: Settle applies the planned index afterwards, and it stays 0 when no turn
    // follows.
    playerTurnCount_ = 0;
}

RollOutcome Match::Roll(int number) {
    RollOutcome out;
    const int seat = ActiveSeat();
    if (!running_ || decided_ || pending_ || seat < 0 || number < 1) return out;
    out.accepted = true;
    out.seat = seat;
    out.roll = number;
    const SeatRecord& rec = seats_[static_cast<size_t>(seat)];
    const int target = rec.position + number;
    const int playing = static_cast<int>(active_.size());
    if (target > track_.last()) {
        // The last square is reached only by the exact number: the move is lost.
        out.restingSquare = rec.position;
        out.next = PlanPass(playing, -1);
    } else {
        out.moved = true;
        Move walk;
        walk.from = rec.position;
        walk.to = target;
        // A token resting on 5 that rolls 3 gets waypoints 5, 6, 7, 8, its own square included.
        // From home, where nextWaypoint is 1, the same roll gives 1, 2, 3.
        walk.waypoints = Walk(std::clamp(rec.nextWaypoint, 0, target), target);
        out.moves.push_back(std::move(walk));
        EffectChain chain = ResolveEffects(track_, target);
        for (Move& m : chain.moves) out.moves.push_back(std::move(m));
        out.restingSquare = chain.restingSquare;
        out.finished = out.restingSquare == track_.last();
        const int left = out.finished ? playing - 1 : playing;
        out.matchOver = out.finished && left <= 1;
        out.next = PlanPass(left, out.finished ? playerTurnCount_ : -1);
    }
    pending_ = out;
    return out;
}

int Match::Settle(int& leaderBoardCount) {
    if (!pending_) return 0;
    // Taken out before the reset, which destroys the stored outcome.
    const RollOutcome out = std::move(*pending_);
    pending_.reset();
    if (!running_) return 0;
    SeatRecord& rec = seats_[static_cast<size_t>(out.seat)];
    if (out.moved) {
        rec.position = out.restingSquare;
        const auto& last = out.moves.back().effect;
        rec.nextWaypoint = last && last->sendsHome ? 1 : out.restingSquare;
    }
    int place = 0;
    if (out.finished) {
        place = ++leaderBoardCount;
        rec.winPosition = place;
        // playerTurnCount_ is still the roller's index, as nothing moved it since Roll. The
        // removal must come before Apply, whose index refers to the shortened list.
        TakeOutOfPlay(playerTurnCount_);
    }
    if (out.matchOver) decided_ = true;
    Apply(out.next);
    return place;
}

TimeUp Match::TurnRanOut(int& leaderBoardCount) {
    TimeUp t;
    const int seat = ActiveSeat();
    if (!running_ || decided_ || pending_ || seat < 0) return t;
    t.accepted = true;
    t.seat = seat;
    SeatRecord& rec = seats_[static_cast<size_t>(seat)];
    if (options_.forfeitAt > 0) {
        ++rec.exhaustCount;
        // With forfeitAt 4, losses one to four show marks 0 to 3, and the fourth also forfeits
        // below.
        if (rec.exhaustCount <= options_.forfeitAt) t.missedMoveIndex = rec.exhaustCount - 1;
    }
    t.exhaustCount = rec.exhaustCount;
    const int playing = static_cast<int>(active_.size());
    t.next = PlanPass(playing, -1);
    Apply(t.next);
    // The pass has been applied, so playerTurnCount_ now points at the opponent. If seat 0
    // forfeits to seat 1, seat 1 is taken out first and End appends seat 0, ranking {1, 0}.
    if (options_.forfeitAt > 0 && rec.exhaustCount >= options_.forfeitAt && t.next.passed) {
        // The opponent, whose turn it now is, is recorded as the finisher.
        t.forfeited = true;
        t.winPosition = ++leaderBoardCount;
        seats_[static_cast<size_t>(t.next.seat)].winPosition = t.winPosition;
        TakeOutOfPlay(playerTurnCount_);
        End(false);
    }
    return t;
}

void Match::Leave() {
    running_ = false;
    decided_ = true;
    pending_.reset();
}

const std::vector<int>& Match::End(bool endedByFinishes) {
    // After Leave this returns an empty ranking, because none was ever built.
    if (!running_) return ranking_;
    running_ = false;
    decided_ = true;
    pending_.reset();
    // Normally one seat is left; any others still playing follow in seat order.
    ranking_ = leaderboard_;
    for (int s : active_) {
        leaderboard_.push_back(s);
        ranking_.push_back(s);
    }
    // Only the ranking is reversed; leaderboard_ keeps finishing order. Finisher 1 with seat 0
    // remaining gives leaderboard {1, 0} and ranking {0, 1}.
    if (options_.reverseRanking && endedByFinishes) std::reverse(ranking_.begin(), ranking_.end());
    return ranking_;
}

}  // namespace DiceRace
