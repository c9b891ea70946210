#include "games/ludo/rules/MatchRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>


namespace MatchRules {

const char* ModeName(MyGameMode mode) {
    switch (mode) {
        case MyGameMode::Classic: return "Classic";
        case MyGameMode::Master: return "Master";
        case MyGameMode::Quick: return "Quick";
    }
    return "Classic";
}

const char* TypeName(MyGameType type) {
    switch (type) {
        case MyGameType::TwoPlayer: return "TwoPlayer";
        case MyGameType::FourPlayer: return "FourPlayer";
        case MyGameType::Private: return "Private";
    }
    return "TwoPlayer";
}

std::optional<MyGameMode> ParseMode(const std::string& name) {
    for (auto m : {MyGameMode::Classic, MyGameMode::Master, MyGameMode::Quick})
        if (name == ModeName(m)) return m;
    return std::nullopt;
}

std::string MatchKey(MyGameMode mode, MyGameType type, int stake) {
    return std::string(ModeName(mode)) + TypeName(type) + std::to_string(stake);
}

int RequiredPlayers(MyGameType type, bool fourPlayerEnabled) {
    if (type == MyGameType::TwoPlayer) return 2;
    return fourPlayerEnabled ? 4 : 2;
}

int GetFirstFreeSlot(const std::array<std::string, 3>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i].empty()) return static_cast<int>(i);
    return 0;
}

int SeatOf(const std::array<std::string, 3>& ids, const std::string& id) {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (!id.empty() && ids[i] == id) return static_cast<int>(i);
    return -1;
}

int StepBid(int index, int delta) {
    return std::clamp(index + delta, 0, static_cast<int>(StaticStrings::bidValues.size()) - 1);
}

std::string RewardText(int stake) { return "Reward : " + std::to_string(2 * stake); }

std::string PrivateRoomCode(const Draws& d) {
    std::string code;
    for (int i = 0; i < 8; ++i) code.push_back(static_cast<char>('0' + d.Int(0, 10)));
    return code;
}

std::string ShareText(const std::string& appName, const std::string& code, const std::string& storeUrl) {
    return "Join me in" + appName + ". My PRIVATE ROOM CODE is: " + code + "\n\nDownload " + appName + " from: " + storeUrl;
}

std::string BotId(int seat) { return "_BOT" + std::to_string(seat); }
bool IsBotId(const std::string& id) { return id.find("_BOT") != std::string::npos; }

float BotSeatDelay(int seat, const Draws& d) { return static_cast<float>(seat) + d.Float(0.0f, 0.9f); }

std::vector<std::string> GetNames(const std::vector<std::string>& nameList, int count, const Draws& d) {
    std::vector<std::string> names;
    if (count <= 0 || nameList.empty()) return names;
    // The list must hold enough distinct names; with fewer, stop at what it has instead of drawing for ever.
    std::vector<std::string> distinct = nameList;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    auto target = std::min<std::size_t>(static_cast<std::size_t>(count), distinct.size());
    while (names.size() < target) {
        const std::string& n = nameList[static_cast<std::size_t>(d.Int(0, static_cast<int>(nameList.size())))];
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    }
    return names;
}

std::vector<std::string> SplitNameList(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    out.push_back(cur);
    return out;
}

bool RateWindowDue(int gamesPlayed, int gameRated) { return gameRated == 0 && gamesPlayed % kRateEveryGames == 0; }

}  // namespace MatchRules
