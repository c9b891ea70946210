#include <gtest/gtest.h>

#include "tests/scenarios/ludo/LudoDriver.h"
#include "tests/support/RoomTesting.h"

using namespace ludo_testing;
using parlor::testing::PumpUntil;
using parlor::testing::TestRoomClient;
using parlor::testing::TestRoomServer;

namespace {
// Counts the seats whose ID starts with _BOT. The comparison adds 1 for a match and 0 otherwise,
// so empty seats and people add nothing.
int SeatedBots(const json& match) {
    int n = 0;
    for (auto& id : match["opponentsIDs"]) n += id.get<std::string>().rfind("_BOT", 0) == 0;
    return n;
}
}  // namespace

TEST(LudoRandomMatch, EmbeddedServerFillsAFourPlayerRoomWithBotsOneAfterAnother) {
    AppHarness app(Embedded());
    OpenLudo(app);
    Configure(app, 1);
    EXPECT_EQ(app.Ok("find", {{"target", "matchmakingPanel"}})["active"], true);
    ASSERT_TRUE(StepUntil(app, [&] { return Rooms(app)["inRoom"].get<bool>(); }, 2)) << "the app's own server answers";
    json m = Match(app);
    EXPECT_EQ(m["requiredPlayers"], 4);
    EXPECT_EQ(m["roomOwner"], true);
    EXPECT_FALSE(app.Ok("state", {{"target", "OnlineRoomManager"}})["state"].dump().find("\"bt\"") != std::string::npos)
        << "no bot script in the room: the referee plays the bots";
    EXPECT_TRUE(m["firstPlayerInGame"] >= 0 && m["firstPlayerInGame"] <= 3);

    // Nobody joins: 5 s of waiting, 3 s more, then a bot every second or so.
    app.Ok("advance", {{"seconds", 7.9}});
    EXPECT_EQ(SeatedBots(Match(app)), 0);
    EXPECT_EQ(Rooms(app)["roomOpen"], false) << "the room closes when the bots are loaded";
    double t0 = app.Ok("step")["time"];
    std::vector<double> seatedAt;
    ASSERT_TRUE(StepUntil(app, [&] {
        int n = SeatedBots(Match(app));
        while (static_cast<int>(seatedAt.size()) < n) seatedAt.push_back(app.Ok("step", {{"frames", 0}})["time"].get<double>() - t0);
        return n == 3;
    }, 5));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(seatedAt[static_cast<std::size_t>(i)], i + 0.1 - 0.1) << "bot " << i;
        EXPECT_LE(seatedAt[static_cast<std::size_t>(i)], i + 1.1) << "bot " << i;
    }
    m = Match(app);
    EXPECT_EQ(m["opponentsIDs"], json({"_BOT0", "_BOT1", "_BOT2"}));
    EXPECT_EQ(m["currentPlayersCount"], 4);
    for (auto& n : m["opponentsNames"]) EXPECT_FALSE(n.get<std::string>().empty());
    EXPECT_EQ(LudoScreen(app), "MainMenu");
    app.Ok("advance", {{"seconds", 2.8}});
    EXPECT_EQ(LudoScreen(app), "MainMenu") << "the start waits 3 s after the room is full";
    app.Ok("wait", {{"for", {{"screen", "Ludo:Gameplay"}}}, {"timeout", 1}});
    EXPECT_EQ(Match(app)["gameSceneStarted"], true);
    json cards = app.Ok("state", {{"target", "GameSceneCanvas"}})["state"];
    EXPECT_EQ(cards["classic"], true);
    EXPECT_EQ(cards["timeScale"], 0.0) << "the rules card holds the game still";
}

TEST(LudoRandomMatch, EveryJoinRestartsTheBotWaitAndBotsTakeOnlyFreeSeats) {
    TestRoomServer server;
    AppHarness::Options o;
    o.settings = {"room_server=" + server.address()};
    AppHarness app(o);
    OpenLudo(app);
    Configure(app, 1);
    ASSERT_TRUE(StepUntil(app, [&] { return Rooms(app)["inRoom"].get<bool>(); }, 3));
    TestRoomClient b(server.port(), "player-b"), c(server.port(), "player-c");
    auto join = [&](TestRoomClient& t) {
        t.client.SetLocalPlayerProperties({{"name", "Bea"}, {"avatar", "Avatar_2"}, {"player_id", "player-b"}});
        t.client.JoinRandomRoom({{"m", "ClassicFourPlayer100"}});
        ASSERT_TRUE(PumpUntil([&] { return t.rec.joined == 1; }, {&t.client}, 5, [&] { app.Ok("step"); }));
    };
    app.Ok("advance", {{"seconds", 3}});
    join(b);
    app.Ok("advance", {{"seconds", 3}});  // 6 s after the room was made, 3 s after b
    join(c);
    // At least 10.5 s have now passed since the room was made and 7.5 s since b joined, but only
    // about 4.5 s since c did. The room can still be open only if each join restarted the wait.
    app.Ok("advance", {{"seconds", 4.5}});
    EXPECT_EQ(Rooms(app)["roomOpen"], true) << "c's join restarted the 5-second wait";
    json m = Match(app);
    // Both clients joined with the same player_id property, yet the seats are expected to show two
    // different IDs, the names the clients were created with.
    EXPECT_EQ(m["opponentsIDs"], json({"player-b", "player-c", ""}));
    EXPECT_EQ(m["opponentsNames"][0], "Bea");
    ASSERT_TRUE(StepUntil(app, [&] { return !Rooms(app)["roomOpen"].get<bool>(); }, 1.5));
    ASSERT_TRUE(PumpUntil([&] { return !b.rec.events.empty(); }, {&b.client}, 5, [&] { app.Ok("step"); }));
    EXPECT_EQ(b.rec.events[0].code, 173) << "the master tells the others to load the bots";
    // Sender 1 is the app, the first to enter the room it made.
    EXPECT_EQ(b.rec.events[0].sender, 1);
    // The bot's number follows its seat: the only bot sits at index 2 and is called _BOT2, not
    // _BOT0.
    ASSERT_TRUE(StepUntil(app, [&] { return Match(app)["opponentsIDs"][2] == "_BOT2"; }, 6));
    EXPECT_EQ(Match(app)["opponentsIDs"][0], "player-b") << "the humans keep their seats";
    app.Ok("wait", {{"for", {{"screen", "Ludo:Gameplay"}}}, {"timeout", 4}});
    // The start, event 174, has to be the second event b receives, after the 173 that loaded the
    // bots.
    ASSERT_TRUE(PumpUntil([&] { return b.rec.events.size() >= 2; }, {&b.client}, 5, [&] { app.Ok("step"); }));
    EXPECT_EQ(b.rec.events[1].code, 174);
}

TEST(LudoRandomMatch, ADifferentStakeNeverMeetsAndAForgedStartFromAMemberIsIgnored) {
    TestRoomServer server;
    AppHarness::Options o;
    o.settings = {"room_server=" + server.address()};
    AppHarness app(o);
    OpenLudo(app);
    TestRoomClient other(server.port(), "stranger");
    other.client.CreateRoom("", {2, {{"m", "ClassicTwoPlayer200"}}, {"m", "v"}});
    ASSERT_TRUE(other.Pump([&] { return other.rec.joined == 1; }));
    Configure(app, 0);  // two players at 100
    ASSERT_TRUE(StepUntil(app, [&] { return Rooms(app)["inRoom"].get<bool>(); }, 3));
    EXPECT_EQ(Rooms(app)["roomPlayers"], 1) << "a room of its own, not the 200 one";

    TestRoomClient forger(server.port(), "forger");
    forger.client.JoinRandomRoom({{"m", "ClassicTwoPlayer100"}});
    ASSERT_TRUE(PumpUntil([&] { return forger.rec.joined == 1; }, {&forger.client}, 5, [&] { app.Ok("step"); }));
    forger.client.RaiseEvent(174, nullptr);
    forger.client.RaiseEvent(173, nullptr);
    app.Ok("advance", {{"seconds", 0.5}});
    forger.client.Service();
    // The two halves add up to 1 s, well under the 3 s after which the full room starts by itself.
    // A match running at this point could therefore only come from the forged events.
    app.Ok("advance", {{"seconds", 0.5}});
    EXPECT_EQ(LudoScreen(app), "MainMenu") << "only the master starts the match";
    // The other two seats are still empty, so the forged 173 did not bring in any bots either.
    EXPECT_EQ(Match(app)["opponentsIDs"], json({"forger", "", ""}));
    // The room is full: the master starts it for both 3 s later.
    app.Ok("wait", {{"for", {{"screen", "Ludo:Gameplay"}}}, {"timeout", 4}});
}
