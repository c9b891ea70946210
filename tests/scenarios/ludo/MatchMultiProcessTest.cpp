// Online Ludo matches across processes: apps over a real parlor-roomd that referees them, and
// forged outcomes and intents sent into a match by the injection tool.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <regex>

#include "tests/support/ChildProcess.h"
#include "tests/support/LossyUdpProxy.h"
#include "tests/support/TestFiles.h"

using parlor::testing::BinPath;
using parlor::testing::ChildProcess;
using nlohmann::json;

namespace {

// By default a dropped member loses its seat at once, so a player who goes away leaves the match.
std::vector<std::string> RoomdArgs(std::vector<std::string> extra, const std::string& grace) {
    std::vector<std::string> args{BinPath("parlor-roomd"), "--host", "127.0.0.1", "--port", "0", "--grace", grace, "--ludo-seed", "5"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

struct RoomServer {
    ChildProcess proc;
    std::string address;
    explicit RoomServer(std::vector<std::string> extra = {}, const std::string& grace = "0") : proc(RoomdArgs(std::move(extra), grace)) {
        std::string line;
        std::smatch m;
        if (proc.ReadLine(line, 10) && std::regex_search(line, m, std::regex("listening on (127\\.0\\.0\\.1:[0-9]+)"))) address = m[1];
    }
    // The number after `label` in the server's stats line (asked for with SIGUSR1), or -1.
    long long Stat(const std::string& label) {
        proc.Signal(SIGUSR1);
        std::string line;
        std::smatch m;
        while (proc.ReadLine(line, 5))
            if (line.rfind("parlor-roomd stats:", 0) == 0)
                return std::regex_search(line, m, std::regex(label + " ([0-9]+)")) ? std::stoll(m[1]) : -1;
        return -1;
    }
};

struct Player {
    parlor::testing::TempDir dir;
    ChildProcess proc;
    std::string id;
    // `data`: the data folder of an app that went away, for its relaunch; by default a fresh one.
    Player(const std::string& server, const std::string& playerId, int seed, const std::filesystem::path& data = {})
        : proc({BinPath("parlor"), "--automation", "--data-dir", (data.empty() ? dir.path() : data).string(), "--seed", std::to_string(seed), "--set",
                "room_server=" + server, "--set", "quiet=true"}),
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
    // Opens the match configuration; the room's creator also queues its first player.
    void Configure(int type, int firstPlayer) {
        Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:" + std::to_string(type)}});
        Ok("random.queue", {{"ints", {firstPlayer}}});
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

TEST(LudoMatchMultiProcess, ForgedOutcomesAndIntentsChangeNothingAndTheLeaverLosesToTheOneLeft) {
    RoomServer server;
    ASSERT_FALSE(server.address.empty()) << "parlor-roomd did not start";
    Player alice(server.address, "Alice", 31);
    alice.OpenLudo();
    alice.Configure(0, 0);  // "Alice" sorts before "Zed": seat 0, and it starts
    alice.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Rooms()["inRoom"].get<bool>(); }));
    // Zed joins as the second player and, once the match has begun, sends what a cheat would.
    ChildProcess zed({BinPath("parlor-inject"), "--server", server.address, "--nick", "Zed", "--props",
                      R"({"name":"Zed","avatar":"Avatar_2","player_id":"Zed"})", "--random", R"({"m":"ClassicTwoPlayer100"})", "--after", "179",
                      "--timeout", "60", "--event", "179:0",
                      "--do", "wait-turn:0",
                      // Outcomes only the referee sends: refused by the server, never relayed.
                      "--do", R"(event:50:"6;1")", "--do", R"(event:51:"0;1;6")", "--do", "event:172:1", "--do", R"(event:178:"Zed")",
                      "--do", R"(event:178:"Alice")", "--do", R"(event:50:"6;0")",
                      // Intents out of turn: refused with a reason.
                      "--do", "intent:roll", "--do", "intent:move:0", "--do", "intent:pass",
                      "--do", R"(event:175:"Hi;Alice")",  // chat in someone else's name
                      // On its own turn: a move before the roll, then its roll, then what that roll does not allow.
                      "--do", "wait-turn:1", "--do", "intent:move:0", "--do", "intent:roll", "--do", "sleep:0.3", "--do", "intent:roll",
                      "--do", "intent:move:9", "--do", "intent:move:256", "--do", "intent:fly",
                      "--linger", "1"});
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Screen() == "Gameplay"; }));
    alice.Ok("step", {{"frames", 2}});
    alice.Ok("tap", {{"target", "GameSceneCanvas.OnClose"}});
    ASSERT_TRUE(Together({&alice}, [&] {
        json m = alice.Match();
        return m["AllPlayersReady"].get<bool>() && m["ignoredEvents"] == 1;
    }));
    alice.Ok("advance", {{"seconds", 0.5}});
    json m = alice.Match();
    EXPECT_EQ(m["seats"][1]["id"], "Zed");
    for (int seat : {0, 1}) EXPECT_EQ(Positions(m, seat), (std::vector<int>{-1, -1, -1, -1})) << seat;
    EXPECT_EQ(m["currentPlayerIndex"], 0);
    EXPECT_TRUE(m["playersFinished"].empty());
    EXPECT_TRUE(m["myDice"]["interactable"].get<bool>()) << "Alice may still roll";
    EXPECT_EQ(m["lastIgnored"], "175: a chat line names its sender");
    // Alice lets her ring run out: her own pass gives Zed the turn, and his forgeries there change nothing either.
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Match()["currentPlayerIndex"] == 1; }, 2000));

    // Forged outcomes are refused as malformed, with a few answers a second at most (the rest are
    // counted by the server, not answered); refused intents are always answered with their reason.
    std::vector<std::string> refusals, forged;
    std::string line;
    while (zed.ReadLine(line, 20)) {
        json j = json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("intentRefused")) refusals.push_back(j["intentRefused"].get<std::string>() + ": " + j["reason"].get<std::string>());
        if (j.is_object() && j.contains("refused")) forged.push_back(j["msg"].get<std::string>());
    }
    EXPECT_EQ(zed.Wait(20), 0) << "the tool joined, waited for the match and sent everything";
    // Every forged outcome was refused; those past the peer's answer rate were counted, not sent.
    EXPECT_EQ(server.Stat("malformed request:"), 6);
    EXPECT_EQ(static_cast<long long>(forged.size()) + server.Stat("unanswered refusals"), 6);
    ASSERT_GE(forged.size(), 1u);
    for (const auto& f : forged) EXPECT_EQ(f, "malformed request");
    ASSERT_GE(refusals.size(), 8u);
    EXPECT_EQ(refusals[0], "roll: not that seat's turn");
    EXPECT_EQ(refusals[1], "move: not that seat's turn");
    EXPECT_EQ(refusals[2], "pass: not that seat's turn");
    EXPECT_EQ(refusals[3], "move: no roll to move by");
    EXPECT_TRUE(refusals[4] == "roll: a move of the last roll is due" || refusals[4] == "roll: the turn is passing" ||
                refusals[4] == "roll: not that seat's turn")
        << refusals[4];
    EXPECT_EQ(refusals[refusals.size() - 3], "move: no such pawn");
    EXPECT_EQ(refusals[refusals.size() - 2], "move: no such pawn") << "a pawn number past the seat's four is not taken for another";
    EXPECT_EQ(refusals.back(), "fly: no such intent");

    // Someone outside the match, in a room of its own, reaches no referee of this one.
    ChildProcess eve({BinPath("parlor-inject"), "--server", server.address, "--nick", "Eve", "--create", "elsewhere", "--do", "intent:roll", "--do",
                      "intent:pass", "--linger", "0.5"});
    std::vector<std::string> outside;
    while (eve.ReadLine(line, 10)) {
        json j = json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("intentRefused")) outside.push_back(j["reason"].get<std::string>());
    }
    EXPECT_EQ(eve.Wait(10), 0);
    EXPECT_EQ(outside, (std::vector<std::string>{"no match in this room", "no match in this room"}));

    // Zed's connection ends: Alice is left alone and takes the first place.
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Match()["FinishWindowActive"].get<bool>(); }, 2000));
    m = alice.Match();
    EXPECT_EQ(m["playersFinished"], json::array({"Alice"}));
    EXPECT_EQ(Positions(m, 1), (std::vector<int>{-1, -1, -1, -1})) << "the leaver's pawns went home";
    EXPECT_EQ(alice.Coins(), 2600) << "stake 100 taken, twice the stake won";
    alice.Ok("quit");
    EXPECT_EQ(alice.proc.Wait(10), 0);
}

namespace {
// One step of a person's play: if it is this player's roll, roll (the referee draws the face),
// then tap the first pawn not yet home among those the referee lets move.
struct Racer {
    Player* p;
    bool over = false;
    bool Play(const std::vector<Player*>& all) {
        json m = p->Match();
        over = m["FinishWindowActive"].get<bool>();
        if (over || m["iFinished"].get<bool>() || !m["myDice"]["interactable"].get<bool>()) return false;
        p->Ok("tap", {{"target", "GameDiceController.RollDice"}});
        for (int i = 0; i < 2; ++i)
            for (auto* o : all) o->Ok("step", {{"frames", 24}});
        for (int i = 0; i < 4; ++i) {
            std::string pawn = "myPawn" + std::to_string(i);
            if (p->Ok("find", {{"target", pawn + "/highlight"}})["active"].get<bool>()) {
                p->proc.Do("tap", {{"target", pawn + "/LudoPawnController.MakeMove"}});
                break;
            }
        }
        return true;
    }
};
}  // namespace

TEST(LudoMatchMultiProcess, TwoPeopleAndTwoBotsPlayAWholeRefereedMatchWithTheSamePawnsOnBothAfterEveryTurn) {
    // Bots at full speed, so the whole match is the people's turns.
    RoomServer server({"--ludo-bot-delay-scale", "0", "--ludo-animation-scale", "0"});
    ASSERT_FALSE(server.address.empty()) << "parlor-roomd did not start";
    Player alice(server.address, "Alice", 41), bob(server.address, "Bob", 42);
    alice.OpenLudo();
    bob.OpenLudo();
    alice.Configure(1, 0);
    bob.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:1"}});
    alice.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Rooms()["inRoom"].get<bool>(); }));
    bob.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    Player* both[2] = {&alice, &bob};
    ASSERT_TRUE(Together({&alice, &bob}, [&] { return alice.Screen() == "Gameplay" && bob.Screen() == "Gameplay"; }, 1200));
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
    auto done = [&] { return ra.over && rb.over; };
    for (int round = 0; round < 6000 && !done(); ++round) {
        bool played = ra.Play({&alice, &bob});
        played = rb.Play({&alice, &bob}) || played;
        if (!played)
            for (Player* p : both) p->Ok("step", {{"frames", 20}});
    }
    ASSERT_TRUE(done()) << "the referee ended the match on both";
    ma = alice.Ok("state", {{"target", "LudoGameController"}})["state"];
    mb = bob.Ok("state", {{"target", "LudoGameController"}})["state"];
    ASSERT_GT(ma["turnHistory"].size(), 20u);
    EXPECT_EQ(ma["turnHistory"], mb["turnHistory"]) << "the same pawns on both clients as every turn began";
    EXPECT_EQ(ma["matchSeq"], mb["matchSeq"]) << "both applied every outcome";
    EXPECT_EQ(ma["playersFinished"], mb["playersFinished"]);
    ASSERT_EQ(ma["playersFinished"].size(), 4u) << "the match ends when one seat is left playing, and it takes the last place";
    EXPECT_EQ(ma["ignoredEvents"], 0);
    auto prize = [&](const std::string& id) {
        for (std::size_t i = 0; i < 2; ++i)
            if (ma["playersFinished"][i] == id) return i == 0 ? 300 : 100;
        return 0;
    };
    EXPECT_EQ(alice.Coins(), 2400 + prize("Alice")) << "stake 100: 300 for the first place, 100 for the second";
    EXPECT_EQ(bob.Coins(), 2400 + prize("Bob"));
    alice.Ok("tap", {{"target", "GameGUIController.LeaveGame:finish"}});
    ASSERT_TRUE(Together({&alice, &bob}, [&] { return alice.Screen() == "MainMenu"; }));
    for (Player* p : both) {
        p->Ok("quit");
        EXPECT_EQ(p->proc.Wait(10), 0);
    }
}

TEST(LudoMatchMultiProcess, OverADelayedLossyLinkBothClientsBeginEveryTurnWithTheRefereesPawns) {
    RoomServer server({"--ludo-bot-delay-scale", "0", "--ludo-animation-scale", "0"});
    ASSERT_FALSE(server.address.empty()) << "parlor-roomd did not start";
    // Alice's link: 300 ms ± 200 ms each way, 5 % of the datagrams lost.
    parlor::testing::LossyUdpProxy link(static_cast<std::uint16_t>(std::stoi(server.address.substr(server.address.rfind(':') + 1))), {});
    ASSERT_NE(link.port(), 0);
    Player alice(link.address(), "Alice", 51), bob(server.address, "Bob", 52);
    alice.OpenLudo();
    bob.OpenLudo();
    // Automation runs frames far faster than this link carries answers: Alice's app is in the lobby before she searches.
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Rooms()["isInLobby"].get<bool>(); }, 3000));
    alice.Configure(1, 0);
    bob.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:1"}});
    alice.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Rooms()["inRoom"].get<bool>(); }, 3000));
    bob.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    Player* both[2] = {&alice, &bob};
    ASSERT_TRUE(Together({&alice, &bob}, [&] { return alice.Screen() == "Gameplay" && bob.Screen() == "Gameplay"; }, 3000));
    for (Player* p : both) {
        p->Ok("step", {{"frames", 2}});
        p->Ok("tap", {{"target", "GameSceneCanvas.OnClose"}});
    }
    Racer ra{&alice}, rb{&bob};
    auto enough = [&] { return (ra.over && rb.over) || (alice.Match()["turnSerial"] >= 40 && bob.Match()["turnSerial"] >= 40); };
    for (int round = 0; round < 6000 && !enough(); ++round) {
        bool played = ra.Play({&alice, &bob});
        played = rb.Play({&alice, &bob}) || played;
        if (!played)
            for (Player* p : both) p->Ok("step", {{"frames", 20}});
    }
    ASSERT_TRUE(enough());
    EXPECT_GT(link.dropped(), 0u) << "the link lost datagrams";
    // Once Alice has caught up with what the referee sent, both boards and histories agree.
    ASSERT_TRUE(Together({&alice, &bob}, [&] {
        json a = alice.Match(), b = bob.Match();
        return a["matchSeq"] == b["matchSeq"] && a["outcomesWaiting"] == 0 && b["outcomesWaiting"] == 0;
    }, 3000));
    json ma = alice.Ok("state", {{"target", "LudoGameController"}})["state"];
    json mb = bob.Ok("state", {{"target", "LudoGameController"}})["state"];
    EXPECT_EQ(ma["turnHistory"], mb["turnHistory"]) << "the same pawns on both clients as every turn began";
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Positions(ma, s), Positions(mb, s)) << s;
    EXPECT_EQ(ma["currentPlayerIndex"], mb["currentPlayerIndex"]);
    EXPECT_EQ(ma["playersFinished"], mb["playersFinished"]);
    for (Player* p : both) {
        p->Ok("quit");
        EXPECT_EQ(p->proc.Wait(10), 0);
    }
}

namespace {
// Alice and Bob meet in a two-player room (no bots) and play until a few turns have begun.
void StartTwoPeople(Player& alice, Player& bob) {
    alice.OpenLudo();
    bob.OpenLudo();
    alice.Configure(0, 0);
    bob.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:0"}});
    alice.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    ASSERT_TRUE(Together({&alice}, [&] { return alice.Rooms()["inRoom"].get<bool>(); }));
    bob.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    ASSERT_TRUE(Together({&alice, &bob}, [&] { return alice.Screen() == "Gameplay" && bob.Screen() == "Gameplay"; }, 1200));
    for (Player* p : {&alice, &bob}) {
        p->Ok("step", {{"frames", 2}});
        p->Ok("tap", {{"target", "GameSceneCanvas.OnClose"}});
    }
    Racer ra{&alice}, rb{&bob};
    for (int round = 0; round < 400 && alice.Match()["turnSerial"] < 4; ++round) {
        bool played = ra.Play({&alice, &bob});
        played = rb.Play({&alice, &bob}) || played;
        if (!played)
            for (Player* p : {&alice, &bob}) p->Ok("step", {{"frames", 20}});
    }
    ASSERT_GE(alice.Match()["turnSerial"], 4);
}

// A relaunched app on a data folder that has met the first start already: to the Ludo scene.
void Relaunch(Player& p) {
    p.Ok("step", {{"frames", 2}});
    p.proc.Do("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
    p.Ok("step", {{"frames", 30}});
    if (p.Ok("screens")["screens"].value("Base", "") != "BaseMenu") p.Ok("back");
    p.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
    p.Ok("tap", {{"target", "BaseMenuController.OnLudoClicked"}});
    p.Ok("wait", {{"for", {{"scene", "Ludo"}}}, {"timeout", 10}});
}
}  // namespace

TEST(LudoMatchMultiProcess, AnAppKilledMidMatchAndRelaunchedWithinAMinuteIsBackInItsSeatInStep) {
    RoomServer server({}, "60");
    ASSERT_FALSE(server.address.empty());
    auto alice = std::make_unique<Player>(server.address, "Alice", 61);
    Player bob(server.address, "Bob", 62);
    StartTwoPeople(*alice, bob);
    EXPECT_EQ(alice->Coins(), 2400);
    alice->proc.Signal(SIGKILL);
    alice->proc.Wait(10);
    Player again(server.address, "Alice", 63, alice->dir.path());
    Relaunch(again);
    ASSERT_TRUE(Together({&again, &bob}, [&] { return again.Screen() == "Gameplay"; }, 2000)) << "the Ludo scene takes the kept seat back";
    again.Ok("step", {{"frames", 2}});
    again.Ok("tap", {{"target", "GameSceneCanvas.OnClose"}});
    ASSERT_TRUE(Together({&again, &bob}, [&] {
        json a = again.Match(), b = bob.Match();
        return a["AllPlayersReady"].get<bool>() && a["matchSeq"] == b["matchSeq"] && a["outcomesWaiting"] == 0 && b["outcomesWaiting"] == 0;
    }, 2000));
    json a = again.Match(), b = bob.Match();
    for (int s = 0; s < 2; ++s) EXPECT_EQ(Positions(a, s), Positions(b, s)) << "the board redrawn from the referee's, seat " << s;
    EXPECT_EQ(a["currentPlayerIndex"], b["currentPlayerIndex"]);
    EXPECT_EQ(a["myIndex"], 0);
    EXPECT_EQ(again.Coins(), 2400) << "the stake was taken once";
    EXPECT_TRUE(again.Rooms()["GameManager"]["rejoined"].get<bool>());
    for (Player* p : {&again, &bob}) {
        p->Ok("quit");
        EXPECT_EQ(p->proc.Wait(10), 0);
    }
}

TEST(LudoMatchMultiProcess, AnAppRelaunchedAfterItsSeatWasGivenUpIsToldTheMatchWentOn) {
    RoomServer server({}, "1");  // the seat is kept one second here
    ASSERT_FALSE(server.address.empty());
    auto alice = std::make_unique<Player>(server.address, "Alice", 71);
    Player bob(server.address, "Bob", 72);
    StartTwoPeople(*alice, bob);
    alice->proc.Signal(SIGKILL);
    alice->proc.Wait(10);
    // Once the server has noticed the silence (ENet's time-out) and the second of grace has passed, the
    // referee tells Bob that Alice left and that he is the one left playing.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(45);
    while (!bob.Match()["FinishWindowActive"].get<bool>() && std::chrono::steady_clock::now() < until) {
        bob.Ok("step", {{"frames", 10}});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(bob.Match()["FinishWindowActive"].get<bool>());
    EXPECT_EQ(bob.Match()["playersFinished"], json::array({"Bob"}));
    Player again(server.address, "Alice", 73, alice->dir.path());
    Relaunch(again);
    ASSERT_TRUE(Together({&again}, [&] { return again.Ok("dialog")["shown"].get<bool>(); }, 2000));
    json d = again.Ok("dialog");
    EXPECT_EQ(d["title"], "Match Over");
    EXPECT_EQ(d["text"], "The match went on without you.");
    EXPECT_EQ(d["buttons"], json::array({"Okay"}));
    EXPECT_EQ(again.Screen(), "MainMenu");
    EXPECT_EQ(again.Coins(), 2400) << "the stake stays forfeited";
    again.Ok("tap", {{"target", "text:Okay"}});
    for (Player* p : {&again, &bob}) {
        p->Ok("quit");
        EXPECT_EQ(p->proc.Wait(10), 0);
    }
}
