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

TEST(MatchRules, BotScriptHasHundredValuesInRangeAndReadsBack) {
    for (float t : {0.0f, 0.5f, 1.0f}) {
        std::string text = GenerateBotScript(15.0f, Scripted({1, 6, 3, 4}, t));
        auto s = ParseBotScript(text);
        ASSERT_TRUE(s) << text;
        ASSERT_EQ(s->diceValues.size(), 100u);
        ASSERT_EQ(s->delays.size(), 100u);
        for (int v : s->diceValues) EXPECT_TRUE(v >= 1 && v <= 6);
        for (float d : s->delays) EXPECT_TRUE(d >= 1.5f && d <= 1.875f) << d;
        EXPECT_EQ(text.back() != ',' && text.back() != ';', true) << "no trailing separator";
    }
    // With the engine's generator too: the same script text parses to the same numbers.
    auto real = ParseBotScript(GenerateBotScript(15.0f, EngineDraws()));
    ASSERT_TRUE(real);
    std::string again;
    for (std::size_t i = 0; i < real->delays.size(); ++i) again += (i ? "," : "") + FloatText(real->delays[i]);
    EXPECT_EQ(ParseBotScript("1;" + again)->delays, real->delays) << "delays survive their text exactly";
}

TEST(MatchRules, MalformedBotScriptsAreRejectedWhole) {
    const char* bad[] = {"", "1,2,3", "1,2;1.5;2", "1,,2;1.5", "1,7;1.5", "0;1.5", "1;abc", "1;1.5,", "1;nan", "1;-2", "x;1.5", "1 ;1.5"};
    for (const char* s : bad) EXPECT_FALSE(ParseBotScript(s)) << s;
    auto ok = ParseBotScript("6,1;1.5,1.875");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->diceValues, (std::vector<int>{6, 1}));
}

TEST(MatchRules, BotTurnDrawsStartAtTheSecondEntry) {
    BotScript s{{1, 2, 3, 4}, {1.5f, 1.6f, 1.7f, 1.8f}};
    // The counter starts at 0; the first roll waits entry (0 + 1) and, with the counter increased, shows entry (1 + 1).
    EXPECT_FLOAT_EQ(BotDelayAt(s, 0), 1.6f);
    EXPECT_EQ(BotDiceAt(s, 1), 3);
    EXPECT_EQ(BotDiceAt(s, 3), 1) << "wraps around";
    EXPECT_EQ(BotDiceAt(BotScript{}, 5), 1) << "an empty script never divides by zero";
    EXPECT_FLOAT_EQ(BotDelayAt(BotScript{}, 5), 1.5f);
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
