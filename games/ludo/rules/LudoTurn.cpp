#include "games/ludo/rules/LudoTurn.h"

#include <charconv>

namespace LudoRules {

RollOutcome OnRoll(const BoardState& board, int seat, int steps, int sixStepsCount) {
    RollOutcome r;
    if (steps == 6) {
        r.nextShotPossible = true;
        r.sixStepsCount = sixStepsCount + 1;
        if (r.sixStepsCount >= 3) {
            r.nextShotPossible = false;
            r.threeSixes = true;
            r.next = RollNext::PassTurn;
            return r;
        }
    }
    r.movable = board.MovablePawns(seat, steps);
    if (r.movable.empty()) {
        r.next = board.CheckDraw() ? RollNext::Draw : RollNext::PassTurn;
        return r;
    }
    int candidate = r.movable.back();
    bool oneJoint = r.movable.size() == 2 && board.Pawn({seat, candidate}).InJoint();
    if (r.movable.size() == 1 || oneJoint) {
        r.next = RollNext::AutoMove;
        r.autoPawn = candidate;
    } else {
        r.next = RollNext::Choose;
    }
    return r;
}

int BotPick(const BoardState& board, int seat, int steps, const std::vector<int>& movable) {
    int best = -1, bestScore = 0;
    for (int i : movable) {
        int score = board.GetMoveScore({seat, i}, steps);
        if (best < 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

int ForcedSixDice::Roll(const IntRange& draw) {
    _randomValue -= 1;
    if (_randomValue > 2 || _isSixRolled) return draw(1, 7);
    _isSixRolled = true;
    return 6;
}

void TurnGuard::BeginTurn(int seat) {
    seat_ = seat;
    sixes_ = 0;
    mayRoll_ = true;
    pendingRoll_.reset();
    rolledSix_ = false;
}

std::string TurnGuard::CheckRoll(int seat, int steps) const {
    if (seat != seat_) return "not that seat's turn";
    if (steps < 1 || steps > 6) return "a dice shows 1 to 6";
    if (pendingRoll_) return "a move of the last roll is due";
    if (!mayRoll_) return "the seat has no roll due";
    return {};
}

std::string TurnGuard::CheckMove(const BoardState& board, int seat, int pawn, int steps) const {
    if (seat != seat_) return "not that seat's turn";
    if (!pendingRoll_) return "no roll to move by";
    if (steps != *pendingRoll_) return "the steps differ from the roll";
    if (!board.CheckIfCanMove({seat, pawn}, steps)) return "the rules do not allow that move";
    return {};
}

RollOutcome TurnGuard::Rolled(const BoardState& board, int steps) {
    RollOutcome r = OnRoll(board, seat_, steps, sixes_);
    sixes_ = steps == 6 ? r.sixStepsCount : 0;
    mayRoll_ = false;
    if (r.next == RollNext::AutoMove || r.next == RollNext::Choose)
        pendingRoll_ = steps;
    else
        pendingRoll_.reset();
    rolledSix_ = r.nextShotPossible;
    return r;
}

void TurnGuard::Moved(const MoveOutcome& outcome) {
    pendingRoll_.reset();
    mayRoll_ = (rolledSix_ || outcome.nextShot) && !outcome.seatFinished;
}

std::optional<std::vector<int>> ParseNumbers(const std::string& text, std::size_t count) {
    std::vector<int> out;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        int v = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        auto [ptr, ec] = std::from_chars(first, last, v);
        if (first == last || ec != std::errc() || ptr != last) return std::nullopt;
        out.push_back(v);
        if (out.size() > count) return std::nullopt;
        if (end == text.size()) break;
        start = end + 1;
    }
    if (out.size() != count) return std::nullopt;
    return out;
}

}  // namespace LudoRules
