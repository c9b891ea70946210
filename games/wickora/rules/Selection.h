#pragma once
#include <array>
#include <optional>
#include <string>

namespace Wickora::Scripts::Rules {

// The stakes of an online match, first entry preselected; the reward is twice the stake.
inline constexpr std::array<int, 9> ENTRY_FEE{100, 200, 300, 400, 500, 1000, 2000, 5000, 10000};
inline constexpr int kLastFeeIndex = static_cast<int>(ENTRY_FEE.size()) - 1;

// A press of the raise (+1) or lower (-1) button from stake index `index`.
struct StakeStep {
    bool moved = false;  // false: already at the end, nothing but the button dims
    int index = 0;
    bool raiseEnabled = true;
    bool lowerEnabled = true;
};
StakeStep StepStake(int index, int direction);

// "Reward : {0}" with twice the stake.
std::string RewardText(int stake);

// The team of a picker's option text, as an index into the gameplay screen's flags; none for other text.
std::optional<int> FlagIndexOf(const std::string& option);
inline constexpr int kFlagCount = 13;
const char* FlagTeam(int index);

// The computer's flag online: a draw from 0..flagCount-1 that differs from player one's flag, taking
// the next flag instead of a clash (the previous one when the clash is the last flag).
int OpponentFlag(int draw, int playerFlag, int flagCount);

// "Player - {0}" for name field i, counting from 1.
std::string DefaultName(int fieldNumber);
inline constexpr int kNameLimit = 10;
std::string RemoveSpaces(std::string text);

// Coins a finished online match adds when the win screen is entered; pass-and-play and a loss add nothing.
int WinPayout(bool online, bool userWon, int currentBet);

}  // namespace Wickora::Scripts::Rules
