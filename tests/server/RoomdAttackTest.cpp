// parlor-roomd under attack from other processes (tests/support/roomd_flood.c, sending from
// 127.0.0.2 and up) while real apps and room clients on 127.0.0.1 go on using it.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <map>
#include <memory>
#include <regex>

#include "tests/support/ChildProcess.h"
#include "tests/support/RoomApp.h"
#include "tests/support/RoomTesting.h"
#include "tests/support/TestFiles.h"

using parlor::testing::BinPath;
using parlor::testing::ChildProcess;
using parlor::testing::PumpUntil;
using parlor::testing::TestRoomClient;
using nlohmann::json;

namespace {

struct Roomd {
    ChildProcess proc;
    std::string address;
    std::uint16_t port = 0;
    explicit Roomd(std::vector<std::string> extra = {}) : proc(Args(std::move(extra))) {
        std::string line;
        std::smatch m;
        if (proc.ReadLine(line, 10) && std::regex_search(line, m, std::regex("listening on (127\\.0\\.0\\.1:([0-9]+))"))) {
            address = m[1];
            port = static_cast<std::uint16_t>(std::stoi(m[2]));
        }
    }
    static std::vector<std::string> Args(std::vector<std::string> extra) {
        std::vector<std::string> a{BinPath("parlor-roomd"), "--host", "127.0.0.1", "--port", "0", "--stats-every", "3600",
                                   "--config", "/nonexistent/settings.json"};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
    // The operator's stats line, asked for with SIGUSR1.
    std::string Stats() {
        proc.Signal(SIGUSR1);
        std::string line;
        while (proc.ReadLine(line, 5))
            if (line.rfind("parlor-roomd stats:", 0) == 0) return line;
        return "";
    }
};

// The number after `label` in a stats line, or -1.
long long Count(const std::string& line, const std::string& label) {
    std::smatch m;
    return std::regex_search(line, m, std::regex(label + ":? ([0-9]+)")) ? std::stoll(m[1]) : -1;
}

// 20,000 packets a second each: a flood, yet one that leaves a 2-core machine to the apps (bench_flood sends unlimited).
struct Flood {
    ChildProcess proc;
    Flood(const Roomd& server, const std::string& mode, const std::string& from, int addresses, int peers)
        : proc({BinPath("roomd-flood"), "--port", std::to_string(server.port), "--mode", mode, "--from", from, "--addresses",
                std::to_string(addresses), "--peers", std::to_string(peers), "--seconds", "600", "--rate", "20000"}) {}
    // Ends it and reads its summary: connects, connected, held, dropped, sent, refused.
    std::map<std::string, long long> Stop() {
        proc.Signal(SIGTERM);
        std::string line;
        std::map<std::string, long long> out;
        if (!proc.ReadLine(line, 10)) return out;
        std::regex pair("([a-z]+) ([0-9]+)");
        for (std::sregex_iterator it(line.begin(), line.end(), pair), end; it != end; ++it) out[(*it)[1]] = std::stoll((*it)[2]);
        proc.Wait(5);
        return out;
    }
};

struct App : parlor::testing::RoomApp {
    App(const std::filesystem::path& d, const std::string& server, int seed) : RoomApp(d, server, seed, {false, 0}) {}
    void Search(int entry) {
        Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:" + std::to_string(entry)}});
        Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    }
};

}  // namespace

TEST(RoomdUnderAttack, TwoAppsMeetAndPlayWhileFourProcessesFloodTheServer) {
    Roomd server;
    ASSERT_NE(server.port, 0) << "parlor-roomd did not start";
    Flood junkA(server, "malformed", "127.0.0.2", 1, 4), junkB(server, "malformed", "127.0.0.3", 1, 4);
    // 24 peers from one address: 16 get in.
    Flood props(server, "setplayer", "127.0.0.4", 1, 24);
    // 4,000 peers from 250 addresses that never say hello: 16 per address is all each one gets.
    Flood idle(server, "idle", "127.0.0.5", 250, 4000);

    // A real client still connects while the idle ones hold thousands of slots.
    auto heldFrom = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::string before;
    while (Count(before = server.Stats(), "peers") < 3000 && std::chrono::steady_clock::now() < heldFrom) {
    }
    EXPECT_GE(Count(before, "peers"), 3000) << before;
    TestRoomClient probe(server.port, "probe");
    EXPECT_EQ(probe.rec.connected, 1);
    EXPECT_EQ(probe.rec.disconnected, 0);

    parlor::testing::TempDir da, db;
    App a(da.path(), server.address, 31), b(db.path(), server.address, 32);
    a.OpenLudo();
    b.OpenLudo();
    a.Search(0);
    ASSERT_TRUE(parlor::testing::Together<App>({&a}, [&] { return a.Rooms()["inRoom"].get<bool>(); }));
    b.Search(0);
    ASSERT_TRUE(parlor::testing::Together<App>({&a, &b}, [&] { return a.Screen() == "Gameplay" && b.Screen() == "Gameplay"; }));
    EXPECT_EQ(a.Rooms()["roomname"], b.Rooms()["roomname"]) << "one room";
    EXPECT_EQ(a.Rooms()["GameManager"]["opponentsIDs"][0].get<std::string>().rfind("_BOT", 0), std::string::npos) << "a person, not a bot";

    // The match goes on while the idle peers run out their 5 s without a hello.
    std::string line;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (Count(line = server.Stats(), "no hello") <= 0 && std::chrono::steady_clock::now() < until)
        for (App* app : {&a, &b}) app->Ok("step", {{"frames", 3}});
    auto junk = junkA.Stop(), junk2 = junkB.Stop(), grow = props.Stop();
    idle.Stop();
    EXPECT_GT(junk["dropped"] + junk2["dropped"], 0) << "bursts of malformed packets cost the flooders their connections";
    EXPECT_LT(junk["refused"], junk["sent"] / 4) << "a few refusals a second, not one per packet";
    EXPECT_GT(grow["refused"], 0) << "growing properties are refused";
    EXPECT_EQ(grow["held"], 16) << "no address holds more than its share";
    EXPECT_GT(Count(line, "malformed burst"), 0) << line;
    EXPECT_GT(Count(line, "no hello"), 0) << line;
    EXPECT_GT(Count(line, "malformed request"), 0) << line;
    EXPECT_GT(Count(line, "too many requests, try again later"), 0) << line;
    EXPECT_GT(Count(line, "rss"), 0) << "the operator sees the memory (its goal is bench_flood's): " << line;
    EXPECT_EQ(a.Screen(), "Gameplay");
    EXPECT_EQ(b.Screen(), "Gameplay");
    a.Ok("quit");
    b.Ok("quit");
}

// Members with large properties meet the room's budget before its seats run out: every join
// still ends in exactly one answer, and only members told so are seated.
TEST(RoomdUnderAttack, EveryJoinEndsInOneCallbackAndOnlyThoseToldSoAreSeated) {
    Roomd server;
    ASSERT_NE(server.port, 0);
    TestRoomClient owner(server.port, "owner");
    Online::RoomOptions o;
    o.maxPlayers = 16;
    o.props = {{"m", "big"}};
    o.lobbyKeys = {"m"};
    owner.client.CreateRoom("club", o);
    ASSERT_TRUE(owner.Pump([&] { return owner.rec.joined == 1; }));
    std::vector<std::unique_ptr<TestRoomClient>> joiners;
    int seated = 0, refused = 0;
    // Ten of them would pass 4 KiB of room state without the budget.
    for (int i = 0; i < 10; ++i) {
        auto j = std::make_unique<TestRoomClient>(server.port, "j" + std::to_string(i));
        j->client.SetLocalPlayerProperties({{"blob", std::string(400, 'x')}});
        if (i % 2)
            j->client.JoinRoom("club");
        else
            j->client.JoinRandomRoom({{"m", "big"}});
        auto* r = &j->rec;
        ASSERT_TRUE(PumpUntil([&] { return r->joined + r->joinFailed + r->randomFailed > 0; }, {&owner.client, &j->client}));
        PumpUntil([] { return false; }, {&owner.client, &j->client}, 0.1);
        EXPECT_EQ(r->joined + r->joinFailed + r->randomFailed, 1) << "joiner " << i;
        EXPECT_EQ(j->client.PendingRequests(), 0) << "nothing left waiting";
        seated += r->joined;
        refused += r->joinFailed + r->randomFailed;
        joiners.push_back(std::move(j));
    }
    EXPECT_GT(seated, 0);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(owner.client.CurrentRoom()->PlayerCount(), 1 + seated) << "the others saw only those who were seated";
    EXPECT_EQ(owner.rec.entered.size(), static_cast<std::size_t>(seated));
}
