#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/ludo/rules/MatchRules.h"
#include "games/ludo/rooms/EngineDraws.h"
#include "online/room/RoomNetwork.h"

using namespace MatchRules;

namespace {
// Draws that walk through a fixed list, so a test can say what the generator returns.
std::vector<int> g_ints;
std::size_t g_intAt = 0;
float g_floatT = 0;
Draws Scripted(std::vector<int> ints, float t = 0) {
    g_ints = std::move(ints);
    g_intAt = 0;
    g_floatT = t;
    return {[](int min, int max) {
                int v = g_ints.empty() ? min : g_ints[g_intAt++ % g_ints.size()];
                return std::clamp(v, min, max - 1);
            },
            [](float lo, float hi) { return lo + (hi - lo) * g_floatT; }};
}
}  // namespace

TEST(MatchRules, MatchKeyAndSeats) {
    EXPECT_EQ(MatchKey(MyGameMode::Classic, MyGameType::TwoPlayer, 100), "ClassicTwoPlayer100");
    EXPECT_EQ(MatchKey(MyGameMode::Quick, MyGameType::FourPlayer, 10000), "QuickFourPlayer10000");
    EXPECT_EQ(RequiredPlayers(MyGameType::TwoPlayer), 2);
    EXPECT_EQ(RequiredPlayers(MyGameType::FourPlayer), 4);
    EXPECT_EQ(RequiredPlayers(MyGameType::Private), 4);
    EXPECT_EQ(RequiredPlayers(MyGameType::FourPlayer, false), 2);
    EXPECT_EQ(GetFirstFreeSlot({"a", "", ""}), 1);
    EXPECT_EQ(GetFirstFreeSlot({"a", "b", "c"}), 0) << "none free gives 0";
    EXPECT_EQ(SeatOf({"a", "b", ""}, "b"), 1);
    EXPECT_EQ(SeatOf({"a", "b", ""}, ""), -1) << "an empty id is no seat";
    EXPECT_EQ(StepBid(0, -1), 0);
    EXPECT_EQ(StepBid(8, 1), 8);
    EXPECT_EQ(ParseMode("Master"), MyGameMode::Master);
    EXPECT_FALSE(ParseMode("master"));
}

TEST(MatchRules, PrivateCodesKeepLeadingZerosAndShareText) {
    EXPECT_EQ(PrivateRoomCode(Scripted({0, 0, 7, 1, 9, 0, 3, 5})), "00719035");
    EXPECT_EQ(ShareText("Parlor", "00719035", "https://store/x"),
              "Join me inParlor. My PRIVATE ROOM CODE is: 00719035\n\nDownload Parlor from: https://store/x");
}

TEST(MatchRules, NamesAreDistinctAndTheListSplitsAtLineFeeds) {
    auto list = SplitNameList("Ana\nBo\n\nBo\nCy");
    EXPECT_EQ(list, (std::vector<std::string>{"Ana", "Bo", "", "Bo", "Cy"})) << "empty lines are kept";
    auto names = GetNames(list, 3, Scripted({1, 3, 1, 0, 2}));
    EXPECT_EQ(names, (std::vector<std::string>{"Bo", "Ana", ""})) << "a name drawn twice is skipped";
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 3u);
    EXPECT_TRUE(GetNames(list, 0, EngineDraws()).empty());
    EXPECT_EQ(GetNames({"A", "A"}, 3, EngineDraws()).size(), 1u) << "too few distinct names ends instead of drawing for ever";
    for (int seat : {0, 1, 2}) {
        float d = BotSeatDelay(seat, EngineDraws());
        EXPECT_TRUE(d >= static_cast<float>(seat) && d <= static_cast<float>(seat) + 0.9f);
    }
}

TEST(MatchRules, RoomServerSettingIsHostColonPort) {
    std::string host;
    std::uint16_t port = 0;
    EXPECT_TRUE(Online::RoomNetwork::ParseAddress("127.0.0.1:7777", host, port));
    EXPECT_EQ(host, "127.0.0.1");
    EXPECT_EQ(port, 7777);
    for (const char* bad : {"", "127.0.0.1", ":7777", "host:", "host:0", "host:70000", "host:12ab"})
        EXPECT_FALSE(Online::RoomNetwork::ParseAddress(bad, host, port)) << bad;
}
