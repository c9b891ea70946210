// Online Ludo matches across processes: apps over a real parlor-roomd, and forged events
// sent into a match by the injection tool.
#include <gtest/gtest.h>

#include <regex>

#include "tests/support/ChildProcess.h"
#include "tests/support/TestFiles.h"

using parlor::testing::BinPath;
using parlor::testing::ChildProcess;
using nlohmann::json;

namespace {

struct RoomServer {
    // A dropped member loses its seat at once, so a player who goes away leaves the match.
    ChildProcess proc{{BinPath("parlor-roomd"), "--host", "127.0.0.1", "--port", "0", "--grace", "0"}};
    std::string address;
    RoomServer() {
        std::string line;
        std::smatch m;
        if (proc.ReadLine(line, 10) && std::regex_search(line, m, std::regex("listening on (127\\.0\\.0\\.1:[0-9]+)"))) address = m[1];
    }
};

struct Player {
    parlor::testing::TempDir dir;
    ChildProcess proc;
    std::string id;
    Player(const std::string& server, const std::string& playerId, int seed)
        : proc({BinPath("parlor"), "--automation", "--data-dir", dir.path().string(), "--seed", std::to_string(seed), "--set", "room_server=" + server,
                "--set", "quiet=true"}),
          id(playerId) {}
    json Ok(const std::string& cmd, json args = json::object()) {
        json r = proc.Do(cmd, std::move(args));
        EXPECT_TRUE(r.value("ok", false)) << id << ": " << cmd << " -> " << r.dump();
        return r;
    }
    json Match() { return Ok("state", {{"target", "GameGUIController"}})["state"]; }
    json Rooms() { return Ok("state", {{"target", "OnlineRoomManager"}})["state"]; }
    std::string Screen() { return Ok("screens")["screens"].value("Ludo", ""); }
    int Coins() { return Ok("state", {{"target", "PlayerData"}})["state"]["Coins"].get<int>(); }
    void OpenLudo() {
        Ok("prefs.set", {{"key", "PlayerID"}, {"type", "string"}, {"value", id}});
        Ok("step", {{"frames", 2}});
        Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
        Ok("wait", {{"for", {{"screen", "Base:DailyRewards"}}}, {"timeout", 3}});
        Ok("back");
        Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
        Ok("tap", {{"target", "BaseMenuController.OnLudoClicked"}});
        Ok("wait", {{"for", {{"screen", "Ludo:MainMenu"}}}, {"timeout", 10}});
    }
    // Opens the match configuration; the room's creator also queues its bot script and first player.
    void Configure(int type, const std::vector<int>& botDice, int firstPlayer) {
        Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:" + std::to_string(type)}});
        std::vector<int> draws;
        for (int i = 0; i < 100; ++i) draws.push_back(botDice[static_cast<std::size_t>(i) % botDice.size()]);
        draws.push_back(firstPlayer);
        Ok("random.queue", {{"ints", draws}});
    }
};

bool Together(std::vector<Player*> players, const std::function<bool()>& done, int rounds = 600) {
    for (int i = 0; i < rounds; ++i) {
        if (done()) return true;
        for (auto* p : players) p->Ok("step", {{"frames", 3}});
    }
    return done();
}

std::vector<int> Positions(const json& match, int seat) {
    std::vector<int> out;
    for (auto& p : match["seats"][static_cast<std::size_t>(seat)]["pawns"]) out.push_back(p["currentPosition"].get<int>());
    return out;
}

}  // namespace

TEST(LudoMatchMultiProcess, ForgedMatchEventsFromTheOtherPlayerChangeNothingAndItsLeavingEndsTheMatch) {
    RoomServer server;
    ASSERT_FALSE(server.address.empty()) << "parlor-roomd did not start";
    Player alice(server.address, "Alice", 31);
    alice.OpenLudo();
    alice.Configure(0, {1}, 1);  // "Zed" sorts after "Alice": seat 1, and it starts
    alice.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Rooms()["inRoom"].get<bool>(); }));
    // Zed joins as the second player and, once the match has begun, sends what a cheat would.
    ChildProcess zed({BinPath("parlor-inject"), "--server", server.address, "--nick", "Zed", "--props",
                      R"({"name":"Zed","avatar":"Avatar_2","player_id":"Zed"})", "--random", R"({"m":"ClassicTwoPlayer100"})", "--after", "179",
                      "--timeout", "60", "--event", "179:0",
                      "--event", R"(50:"9;1")",      // no dice shows 9
                      "--event", R"(50:"5;1")",      // its own roll: fine, and no pawn can move with it
                      "--event", R"(51:"0;1;5")",    // a move with no roll to move by
                      "--event", R"(50:"6;1")",      // a second roll it did not earn
                      "--event", R"(52:"0;0")",      // nobody sends these
                      "--event", R"(53:"1;2;3")",
                      "--event", R"(178:"Alice")",   // finishing someone else
                      "--event", R"(175:"Hi;Alice")",  // chat in someone else's name
                      "--event", "172:1",            // its own pass: fine
                      "--event", R"(50:"6;0")",      // rolling for Alice
                      "--event", R"(51:"0;0;6")",    // moving Alice's pawn
                      "--event", "172:0",            // passing Alice's turn
                      "--event", R"(50:"6")",        // malformed
                      "--linger", "1.5"});
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Screen() == "Gameplay"; }));
    alice.Ok("step", {{"frames", 2}});
    alice.Ok("tap", {{"target", "GameSceneCanvas.OnClose"}});
    ASSERT_TRUE(Together({&alice}, [&] {
        json m = alice.Match();
        return m["AllPlayersReady"].get<bool>() && m["currentPlayerIndex"] == 0 && m["inbox"] == 0;
    }));
    alice.Ok("advance", {{"seconds", 0.5}});
    json m = alice.Match();
    EXPECT_EQ(m["seats"][1]["id"], "Zed");
    for (int seat : {0, 1}) EXPECT_EQ(Positions(m, seat), (std::vector<int>{-1, -1, -1, -1})) << seat;
    EXPECT_EQ(m["currentPlayerIndex"], 0) << "only Zed's own pass applied";
    EXPECT_TRUE(m["playersFinished"].empty());
    EXPECT_TRUE(m["myDice"]["interactable"].get<bool>()) << "Alice may still roll";
    EXPECT_EQ(m["ignoredEvents"], 11) << "all but Zed's own roll and pass";
    EXPECT_EQ(m["lastIgnored"], "50: the payload is not steps;seat");
    int code = zed.Wait(20);
    EXPECT_EQ(code, 0) << "the tool joined, waited for the match and sent everything";

    // Zed's connection ends: Alice is left alone and takes the first place.
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Match()["FinishWindowActive"].get<bool>(); }, 2000));
    m = alice.Match();
    EXPECT_EQ(m["playersFinished"], json::array({"Alice"}));
    EXPECT_EQ(alice.Coins(), 2600) << "stake 100 taken, twice the stake won";
    alice.Ok("quit");
    EXPECT_EQ(alice.proc.Wait(10), 0);
}

namespace {
// One step of a person's play: if it is this player's roll, roll the fastest way home for
// its first pawn not yet home, then tap that pawn when it is one of several that may move.
struct Racer {
    Player* p;
    int sixes = 0, serial = -1;
    bool finished = false;
    bool Play(const std::vector<Player*>& all) {
        json m = p->Match();
        finished = m["iFinished"].get<bool>();
        if (m["iFinished"].get<bool>() || m["FinishWindowActive"].get<bool>() || !m["myDice"]["interactable"].get<bool>()) return false;
        if (m["turnSerial"].get<int>() != serial) sixes = 0;
        serial = m["turnSerial"].get<int>();
        std::vector<int> mine = Positions(m, m["myIndex"].get<int>());
        int target = 0;
        while (target < 3 && mine[static_cast<std::size_t>(target)] == 56) ++target;
        int pos = mine[static_cast<std::size_t>(target)];
        int face = pos < 0 ? 6 : std::min(6, 56 - pos);
        if (face == 6 && sixes == 2) face = pos < 0 ? 1 : 5;
        sixes = face == 6 ? sixes + 1 : 0;
        p->Ok("random.queue", {{"ints", {face}}});
        p->Ok("tap", {{"target", "GameDiceController.RollDice"}});
        for (int i = 0; i < 2; ++i)
            for (auto* o : all) o->Ok("step", {{"frames", 24}});
        std::string pawn = "myPawn" + std::to_string(target);
        if (p->Ok("find", {{"target", pawn + "/highlight"}})["active"].get<bool>()) p->proc.Do("tap", {{"target", pawn + "/LudoPawnController.MakeMove"}});
        return true;
    }
};
}  // namespace

TEST(LudoMatchMultiProcess, TwoPeopleAndTwoBotsPlayAWholeMatchWithTheSamePawnsOnBothAfterEveryTurn) {
    RoomServer server;
    ASSERT_FALSE(server.address.empty()) << "parlor-roomd did not start";
    Player alice(server.address, "Alice", 41), bob(server.address, "Bob", 42);
    alice.OpenLudo();
    bob.OpenLudo();
    alice.Configure(1, {1, 1, 6, 2, 1, 3, 1, 1, 4, 1}, 0);
    bob.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:1"}});
    alice.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Rooms()["inRoom"].get<bool>(); }));
    bob.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    // Once the bots have their seats, each client's dice values are queued: the forced six on the first roll.
    bool queued[2] = {false, false};
    Player* both[2] = {&alice, &bob};
    ASSERT_TRUE(Together(
        {&alice, &bob},
        [&] {
            for (int i = 0; i < 2; ++i)
                if (!queued[i] && both[i]->Rooms()["GameManager"]["currentPlayersCount"].get<int>() >= 4) {
                    both[i]->Ok("random.queue", {{"ints", {3, 2, 2, 2}}});
                    queued[i] = true;
                }
            return alice.Screen() == "Gameplay" && bob.Screen() == "Gameplay";
        },
        1200));
    for (Player* p : both) {
        p->Ok("step", {{"frames", 2}});
        p->Ok("tap", {{"target", "GameSceneCanvas.OnClose"}});
    }
    ASSERT_TRUE(Together({&alice, &bob}, [&] { return alice.Match()["AllPlayersReady"].get<bool>() && bob.Match()["AllPlayersReady"].get<bool>(); }));
    json ma = alice.Match(), mb = bob.Match();
    ASSERT_EQ(ma["seats"].size(), 4u);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(ma["seats"][s]["id"], mb["seats"][s]["id"]) << "one seat order on both";
    EXPECT_TRUE(ma["seats"][2]["isBot"].get<bool>());
    EXPECT_TRUE(ma["seats"][3]["isBot"].get<bool>());
    EXPECT_EQ(ma["myIndex"], 0);
    EXPECT_EQ(mb["myIndex"], 1);
    EXPECT_EQ(mb["seats"][1]["visual"], 0) << "each draws itself at the bottom";

    Racer ra{&alice}, rb{&bob};
    auto done = [&] { return ra.finished && rb.finished; };
    for (int round = 0; round < 3000 && !done(); ++round) {
        bool played = ra.Play({&alice, &bob});
        played = rb.Play({&alice, &bob}) || played;
        if (!played)
            for (Player* p : both) p->Ok("step", {{"frames", 20}});
    }
    ASSERT_TRUE(done()) << "both people brought their pawns home";
    ASSERT_TRUE(Together({&alice, &bob}, [&] { return alice.Match()["turnSerial"] == bob.Match()["turnSerial"]; }));
    ma = alice.Ok("state", {{"target", "LudoGameController"}})["state"];
    mb = bob.Ok("state", {{"target", "LudoGameController"}})["state"];
    ASSERT_GT(ma["turnHistory"].size(), 20u);
    EXPECT_EQ(ma["turnHistory"], mb["turnHistory"]) << "the same pawns on both clients as every turn began";
    EXPECT_EQ(ma["playersFinished"], mb["playersFinished"]);
    ASSERT_EQ(ma["playersFinished"].size(), 2u);
    bool aliceFirst = ma["playersFinished"][0] == "Alice";
    EXPECT_EQ(alice.Coins(), aliceFirst ? 2700 : 2500) << "stake 100: 300 for the first place, 100 for the second";
    EXPECT_EQ(bob.Coins(), aliceFirst ? 2500 : 2700);
    // With both people done the bots play on; leaving from the pause menu shows the results first.
    EXPECT_TRUE(alice.Ok("find", {{"target", "TIPButtonObject"}})["active"].get<bool>());
    alice.Ok("tap", {{"target", "GameGUIController.PauseGame"}});
    alice.Ok("tap", {{"target", "GameGUIController.LeaveGame:pause"}});
    EXPECT_TRUE(alice.Ok("state", {{"target", "GameFinishWindowController"}})["state"]["shown"].get<bool>());
    alice.Ok("tap", {{"target", "GameGUIController.LeaveGame:finish"}});
    ASSERT_TRUE(Together({&alice, &bob}, [&] { return alice.Screen() == "MainMenu"; }));
    for (Player* p : both) {
        p->Ok("quit");
        EXPECT_EQ(p->proc.Wait(10), 0);
    }
}
