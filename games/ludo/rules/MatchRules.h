#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The rules of online matchmaking as plain values: wire keys, event codes, stakes,
// seats, private codes and the bot script. The room manager calls these; tests call them directly.

enum class MyGameType { TwoPlayer = 0, FourPlayer = 1, Private = 2 };
enum class MyGameMode { Classic = 0, Master = 1, Quick = 2 };

enum class RoomEventCode : int {
    BeginPrivateGame = 171,
    NextPlayerTurn = 172,
    StartWithBots = 173,
    StartGame = 174,
    SendChatMessage = 175,
    SendChatEmojiMessage = 176,
    AddFriend = 177,
    FinishedGame = 178,
    ReadyToPlay = 179,
    PlayerStatus = 180,
};

enum class EnumGame : int { DiceRoll = 50, PawnMove = 51, PawnRemove = 52, DiceSave = 53 };

namespace RoomKeys {
inline constexpr const char* Match = "m";
inline constexpr const char* Version = "v";
inline constexpr const char* BotScript = "bt";
inline constexpr const char* FirstPlayer = "fp";
inline constexpr const char* PrivateCoins = "pc";
inline constexpr const char* Mode = "mode";
inline constexpr const char* Avatar = "avatar";
inline constexpr const char* Name = "name";
inline constexpr const char* PlayerId = "player_id";
}  // namespace RoomKeys

namespace StaticStrings {
inline constexpr double WaitTimeUntilStartWithBots = 5.0;
inline constexpr double LongDisconnectTimeout = 300.0;
inline constexpr bool isFourPlayerModeEnabled = true;
inline constexpr const char* GameVersion = "1.4";
inline constexpr std::array<int, 9> bidValues{100, 200, 300, 400, 500, 1000, 2000, 5000, 10000};
inline constexpr std::array<const char*, 9> bidValuesStrings{"100", "200", "300", "400", "500", "1000", "2000", "5000", "10000"};
}  // namespace StaticStrings

namespace MatchRules {

const char* ModeName(MyGameMode mode);
const char* TypeName(MyGameType type);
std::optional<MyGameMode> ParseMode(const std::string& name);

// The "m" text: mode name + type name + stake, e.g. ClassicTwoPlayer100.
std::string MatchKey(MyGameMode mode, MyGameType type, int stake);
// Seats in the match, the local player included.
int RequiredPlayers(MyGameType type, bool fourPlayerEnabled = StaticStrings::isFourPlayerModeEnabled);
// The first free seat among the three opponent seats, or 0 when none is free.
int GetFirstFreeSlot(const std::array<std::string, 3>& ids);
int SeatOf(const std::array<std::string, 3>& ids, const std::string& id);
// The bid index after a step, kept within the stake list.
int StepBid(int index, int delta);
std::string RewardText(int stake);

// Draws for a uniform integer in [min, maxExclusive) and a uniform float in [lo, hi].
struct Draws {
    int (*Int)(int min, int maxExclusive);
    float (*Float)(float lo, float hi);
};

// Eight decimal digits, leading zeros allowed.
std::string PrivateRoomCode(const Draws& d);
std::string ShareText(const std::string& appName, const std::string& code, const std::string& storeUrl);
std::string BotId(int seat);
bool IsBotId(const std::string& id);
// Seconds before bot i takes its seat: i + r with r in [0, 0.9].
float BotSeatDelay(int seat, const Draws& d);
// `count` distinct names drawn from the list; fewer only when the list has fewer distinct names.
std::vector<std::string> GetNames(const std::vector<std::string>& nameList, int count, const Draws& d);
// The name list asset: its text split at every line feed, empty lines included.
std::vector<std::string> SplitNameList(const std::string& text);


// The online menu asks for a rating every eighth game until the player has rated.
inline constexpr int kRateEveryGames = 8;
bool RateWindowDue(int gamesPlayed, int gameRated);

}  // namespace MatchRules
