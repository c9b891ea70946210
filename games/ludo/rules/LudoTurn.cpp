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
