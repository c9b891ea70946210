#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>
#include <regex>

#include "tests/server/cluster/ClusterTesting.h"
#include "tests/support/RoomApp.h"
#include "tests/support/RoomTesting.h"
#include "tests/support/TestFiles.h"

using namespace cluster_testing;
using parlor::testing::PumpUntil;
using parlor::testing::TestRoomClient;
using nlohmann::json;

namespace {

// One `parlor --automation` pointed at a room server, killed at once when the test ends.
struct App : parlor::testing::RoomApp {
    App(const std::filesystem::path& d, const std::string& server, int seed) : RoomApp(d, server, seed, {false, 0}) {}
    // The first tap opens the configuration that the second one starts, so their order matters.
    // Below, entry 0 leads two searching players into one room and entry 2 makes a private room
    // with a code.
    void Search(int entry) {
        Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:" + std::to_string(entry)}});
        Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    }
};

bool Together(std::vector<App*> apps, const std::function<bool()>& done, int rounds = 400) {
    return parlor::testing::Together(std::move(apps), done, rounds);
}

class ClusterProcessTest : public ::testing::Test {
protected:
    // Built anew for each test. A constructor cannot use ASSERT, so a failed start is kept in
    // error() and checked in SetUp, which then stops the test body from running.
    RedisServer redis;
    void SetUp() override { ASSERT_TRUE(redis.error().empty()) << redis.error(); }
};

}  // namespace

TEST_F(ClusterProcessTest, PlayersOnTwoServersMeetAndPlayAndTheMatchOutlivesARedisRestart) {
    RoomdProcess na(redis, 3), nb(redis, 3);
    ASSERT_FALSE(na.address.empty() || nb.address.empty()) << "parlor-roomd did not start";
    parlor::testing::TempDir da, db, dc;
    App a(da.path(), na.address, 11), b(db.path(), nb.address, 12);
    a.OpenLudo();
    b.OpenLudo();
    a.Search(0);
    ASSERT_TRUE(Together({&a}, [&] { return a.Rooms()["inRoom"].get<bool>(); }));
    b.Search(0);
    ASSERT_TRUE(Together({&a, &b}, [&] { return a.Screen() == "Gameplay" && b.Screen() == "Gameplay"; }));
    json ma = a.Rooms()["GameManager"], mb = b.Rooms()["GameManager"];
    EXPECT_EQ(a.Rooms()["roomname"], b.Rooms()["roomname"]) << "one room across two servers";
    EXPECT_EQ(ma["firstPlayerInGame"], mb["firstPlayerInGame"]) << "both read the one room";
    EXPECT_EQ(ma["opponentsIDs"][0].get<std::string>().rfind("_BOT", 0), std::string::npos) << "a person, not a bot";

    redis.Kill();
    // A search started now ends clearly instead of retrying for ever.
    App c(dc.path(), na.address, 13);
    c.OpenLudo();
    c.Search(0);
    ASSERT_TRUE(Together({&a, &b, &c}, [&] { return c.Ok("dialog")["shown"].get<bool>(); }, 300));
    EXPECT_EQ(c.Ok("dialog")["title"], "Server Unavailable");
    EXPECT_EQ(c.Ok("dialog")["text"], "Too many players online. Please try again in some time!");
    EXPECT_EQ(a.Screen(), "Gameplay");
    EXPECT_TRUE(a.Rooms()["inRoom"].get<bool>() && b.Rooms()["inRoom"].get<bool>()) << "the running match goes on";

    ASSERT_TRUE(redis.Restart()) << redis.error();
    for (int i = 0; i < 30; ++i)
        for (App* app : {&a, &b}) app->Ok("step", {{"frames", 3}});
    EXPECT_TRUE(a.Rooms()["inRoom"].get<bool>() && b.Rooms()["inRoom"].get<bool>());
    EXPECT_EQ(b.Screen(), "Gameplay");
    for (App* app : {&a, &b, &c}) app->Ok("quit");
    EXPECT_EQ(a.proc.Wait(10), 0);
    EXPECT_EQ(b.proc.Wait(10), 0);
}

TEST_F(ClusterProcessTest, APrivateRoomMadeOnOneServerIsJoinedByCodeThroughTheOther) {
    RoomdProcess na(redis, 3), nb(redis, 3);
    ASSERT_FALSE(na.address.empty() || nb.address.empty());
    parlor::testing::TempDir da, db;
    App a(da.path(), na.address, 21), b(db.path(), nb.address, 22);
    a.OpenLudo();
    b.OpenLudo();
    // Queued before the search because the code is drawn when the room is made: the eight digits
    // 3, 1, 4, 1, 5, 9, 2, 6 become the name "31415926".
    a.Ok("random.queue", {{"ints", {3, 1, 4, 1, 5, 9, 2, 6}}});
    a.Search(2);
    ASSERT_TRUE(Together({&a}, [&] { return a.Rooms()["roomname"] == "31415926"; }));
    b.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:2"}});
    b.Ok("tap", {{"target", "GameConfigrationController.ShowEnterCode"}});
    // Eight backspaces come first and clear up to eight characters already in the field, so that
    // only the typed code remains.
    b.Ok("type", {{"target", "codeInput"}, {"text", std::string(8, '\b') + "31415926"}});
    b.Ok("tap", {{"target", "EnterPrivateCodeDialogController.JoinByRoomID"}});
    // Both sides are awaited: the host must count two players before it starts the game.
    ASSERT_TRUE(Together({&a, &b}, [&] { return a.Rooms()["roomPlayers"] == 2 && b.Rooms()["inRoom"].get<bool>(); }));
    EXPECT_EQ(b.Rooms()["roomname"], "31415926");
    a.Ok("tap", {{"target", "ControlAvatars.StartPrivateGame"}});
    ASSERT_TRUE(Together({&a, &b}, [&] { return a.Screen() == "Gameplay" && b.Screen() == "Gameplay"; }));
}

TEST_F(ClusterProcessTest, AKilledServerLeavesTheLobbyWithinItsTimeToLiveAndTheOtherServersMatchGoesOn) {
    // In seconds. The wait for the dead server's room further down allows three times this, 6
    // seconds.
    const double ttl = 2;
    RoomdProcess dying(redis, ttl), staying(redis, ttl);
    ASSERT_FALSE(dying.address.empty() || staying.address.empty());
    auto port = [](const std::string& address) { return static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))); };
    TestRoomClient p(port(dying.address), "P"), x(port(staying.address), "X"), y(port(staying.address), "Y");
    Online::RoomOptions o;
    o.maxPlayers = 4;
    o.props = {{"m", "ClassicFourPlayer100"}};
    o.lobbyKeys = {"m"};
    p.client.CreateRoom("", o);
    ASSERT_TRUE(p.Pump([&] { return p.rec.joined == 1; }));
    // Copied now, because the name is still needed after the client has lost its room.
    std::string doomed = p.client.CurrentRoom()->name;
    x.client.CreateRoom("", o);
    ASSERT_TRUE(x.Pump([&] { return x.rec.joined == 1; }));
    x.client.SetRoomOpen(false);  // a running match on the other server
    y.client.JoinRoom(x.client.CurrentRoom()->name);
    ASSERT_TRUE(PumpUntil([&] { return y.rec.joinFailed == 1; }, {&x.client, &y.client}));
    x.client.SetRoomOpen(true);
    y.client.JoinRoom(x.client.CurrentRoom()->name);
    ASSERT_TRUE(PumpUntil([&] { return y.rec.joined == 1; }, {&x.client, &y.client}));
    // Only two of the four seats are taken, so from here on it is the closed flag alone that keeps
    // a random join out of this room.
    x.client.SetRoomOpen(false);

    dying.proc->Signal(SIGKILL);
    // A death by signal is reported as 128 plus the signal number, here 128 + 9 = 137. SIGKILL
    // cannot be handled, so the server has no chance to take its room off the list.
    ASSERT_EQ(dying.proc->Wait(5), 128 + SIGKILL);
    ASSERT_TRUE(p.Pump([&] { return p.rec.disconnected == 1; }, 5)) << "its players are told at once, long before a silence time-out";
    // The Part's handling: one reconnect and rejoin, which cannot reach the dead server, and then no more.
    ASSERT_TRUE(p.client.ReconnectAndRejoin());
    ASSERT_TRUE(p.Pump([&] { return p.rec.disconnected == 2; }, 5));
    EXPECT_FALSE(p.client.ReconnectAndRejoin());

    // A lobby used purely to look: it adds no room, and its address only has to differ from those
    // of the two servers.
    parlor::cluster::RedisLobby view(LobbyOptions(redis, "127.0.0.1:1"));
    std::string error;
    ASSERT_TRUE(view.Connect(error)) << error;
    // The two players are pumped during the wait so that their match stays alive meanwhile.
    ASSERT_TRUE(PumpUntil([&] { return !view.Find(doomed); }, {&x.client, &y.client}, ttl * 3)) << "gone within the time-to-live";
    EXPECT_TRUE(view.Find(x.client.CurrentRoom()->name)) << "the living server's room is renewed";
    // Both rooms carried the same "m" value, so this join would match either one: the first has
    // expired and the second is closed.
    TestRoomClient z(port(staying.address), "Z");
    z.client.JoinRandomRoom({{"m", "ClassicFourPlayer100"}});
    ASSERT_TRUE(z.Pump([&] { return z.rec.randomFailed == 1; })) << "nothing stays listed that cannot be joined";

    y.client.RaiseEvent(172, 5);
    ASSERT_TRUE(PumpUntil([&] { return !x.rec.events.empty(); }, {&x.client, &y.client})) << "the other server's match goes on";
    EXPECT_EQ(x.rec.disconnected + y.rec.disconnected, 0);
}

namespace {
long long PeersOf(RoomdProcess& node) {
    node.proc->Signal(SIGUSR1);
    std::string line;
    std::smatch m;
    while (node.proc->ReadLine(line, 5))
        if (std::regex_search(line, m, std::regex("^parlor-roomd stats: peers ([0-9]+)"))) return std::stoll(m[1]);
    return -1;
}
}  // namespace

TEST_F(ClusterProcessTest, AClientHandedBackAndForthKeepsOneConnectionToEachServer) {
    RoomdProcess na(redis, 3), nb(redis, 3);
    ASSERT_FALSE(na.address.empty() || nb.address.empty());
    auto port = [](const std::string& address) { return static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))); };
    TestRoomClient w(port(na.address), "W"), x(port(nb.address), "X"), y(port(na.address), "Y");
    Online::RoomOptions o;
    o.maxPlayers = 2;
    o.lobbyKeys = {"m"};
    // The rooms are on nb, na, nb in turn: every join is a hand-over from the server y is on.
    TestRoomClient* creators[] = {&x, &w, &x};
    for (int round = 0; round < 3; ++round) {
        TestRoomClient& c = *creators[round];
        o.props = {{"m", "k" + std::to_string(round)}};
        int cj = c.rec.joined;
        c.client.CreateRoom("", o);
        ASSERT_TRUE(c.Pump([&] { return c.rec.joined > cj; }));
        y.client.JoinRandomRoom({{"m", "k" + std::to_string(round)}});
        ASSERT_TRUE(PumpUntil([&] { return y.rec.joined == round + 1; }, {&c.client, &y.client})) << round;
        EXPECT_EQ(y.client.CurrentRoom()->name, c.client.CurrentRoom()->name);
        int cl = c.rec.left, yl = y.rec.left;
        c.client.LeaveRoom();
        y.client.LeaveRoom();
        ASSERT_TRUE(PumpUntil([&] { return c.rec.left > cl && y.rec.left > yl; }, {&c.client, &y.client}));
    }
    EXPECT_EQ(y.rec.connected, 1);
    EXPECT_EQ(y.rec.lobby, 1);
    EXPECT_EQ(y.rec.disconnected, 0);
    EXPECT_EQ(y.rec.randomFailed + y.rec.joinFailed, 0);
    // Each server has its creator and y, once: no connection was opened twice or dropped.
    PumpUntil([] { return false; }, {&w.client, &x.client, &y.client}, 0.2);
    EXPECT_EQ(PeersOf(na), 2);
    EXPECT_EQ(PeersOf(nb), 2);
}

TEST_F(ClusterProcessTest, TheClusterKeyComesFromTheSettingsFileIsNeverPrintedAndAShortOneIsRefused) {
    parlor::testing::TempDir dir;
    auto start = [&](const std::string& key) {
        auto settings = dir.path() / "settings.json";
        std::ofstream(settings) << json{{"cluster_key", key}}.dump();
        return std::make_unique<Process>(std::vector<std::string>{BinPath("parlor-roomd"), "--host", "127.0.0.1", "--port", "0", "--cluster",
                                                                  redis.url(), "--config", settings.string()});
    };
    auto good = start(kClusterKey);
    std::string out, line;
    while (good->ReadLine(line, 10)) {
        out += line + "\n";
        if (line.find("cluster node") != std::string::npos) break;
    }
    EXPECT_NE(out.find("seat claims signed with the cluster key"), std::string::npos) << out;
    EXPECT_EQ(out.find(kClusterKey), std::string::npos) << "the key itself is never printed";
    EXPECT_EQ(start("short")->Wait(10), 2) << "a guessable key is refused at start";
}
