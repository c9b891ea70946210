/*
 * Stateless rules for setting up and paying out a match: stepping through the stakes, matching
 * teams to flags, and tidying names. Indices returned here point into ENTRY_FEE or the team list,
 * whose order callers rely on.
 */
#include "games/wickora/rules/Selection.h"

#include <algorithm>

namespace Wickora::Scripts::Rules {

namespace {
constexpr const char* kTeams[kFlagCount] = {"India",   "Pakistan",    "Australia", "South Africa", "England",     "West Indies", "New Zealand",
                                            "Sri Lanka", "Ireland", "Bangladesh", "Afghanistan",  "Zimbabwe", "Global"};
}

StakeStep StepStake(int index, int direction) {
    StakeStep step;
    step.index = std::clamp(index, 0, kLastFeeIndex);
    // A direction of zero or less lowers. From index 8, raising gives 9, which is past the end, so
    // the index stays 8 and moved stays false.
    const int next = step.index + (direction > 0 ? 1 : -1);
    if (next >= 0 && next <= kLastFeeIndex) {
        step.moved = true;
        step.index = next;
    }
    step.raiseEnabled = step.index < kLastFeeIndex;
    step.lowerEnabled = step.index > 0;
    // Only the pressed button dims at an end; the other keeps its state when nothing moved.
    if (!step.moved) (direction > 0 ? step.lowerEnabled : step.raiseEnabled) = true;
    return step;
}

std::string RewardText(int stake) { return "Reward : " + std::to_string(2 * stake); }

std::optional<int> FlagIndexOf(const std::string& option) {
    for (int i = 0; i < kFlagCount; ++i)
        if (option == kTeams[i]) return i;
    return std::nullopt;
}

const char* FlagTeam(int index) { return index >= 0 && index < kFlagCount ? kTeams[index] : ""; }

int OpponentFlag(int draw, int playerFlag, int flagCount) {
    // With fewer than two flags there is no other one to choose, and with none the clamp below
    // would get an upper bound under its lower one.
    if (flagCount <= 1) return 0;
    draw = std::clamp(draw, 0, flagCount - 1);
    if (draw != playerFlag) return draw;
    // Of 13 flags, a clash at 5 gives 6, and a clash at 12 gives 11.
    return draw == flagCount - 1 ? draw - 1 : draw + 1;
}

std::string DefaultName(int fieldNumber) { return "Player - " + std::to_string(fieldNumber); }

std::string RemoveSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// The stake left the balance when the match was chosen, so a bet of 500 pays 1000, a net gain of
// 500.
int WinPayout(bool online, bool userWon, int currentBet) { return online && userWon ? 2 * currentBet : 0; }

}  // namespace Wickora::Scripts::Rules
