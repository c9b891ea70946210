/*
 * Checks what a client is told when two room servers, a and b, share one Redis lobby. The players
 * of a test are usually split between the nodes, so a join has to find a room hosted elsewhere and
 * hand the client over to that server. Callback counters show that the hand-over stays hidden,
 * with no disconnection or second connection reported. The later tests cover rejoining, a listed
 * server that does not answer, and the loss and return of Redis. Each step waits for a counter or
 * a room state before the next begins, since requests are answered only while clients are pumped.
 */
#include <gtest/gtest.h>

#include "server/protocol/Protocol.h"
#include "tests/server/cluster/ClusterTesting.h"
#include "tests/support/RoomTesting.h"

using namespace cluster_testing;
using parlor::testing::PumpUntil;
using parlor::testing::TestRoomClient;
using nlohmann::json;

namespace {

// The callbacks deliver their codes as plain int, so the enum value is converted once here.
constexpr int kUnavailable = static_cast<int>(parlor::rooms::ErrorCode::Unavailable);

// A room for random matching, found by its "m" value. With the default of two seats a single
// joiner fills it. "bt" and "fp" are not lobby keys, yet a joiner still receives them as room
// properties once inside.
Online::RoomOptions Random(const std::string& key, int max = 2) {
    Online::RoomOptions o;
    o.maxPlayers = max;
    o.props = {{"m", key}, {"bt", "1,2;1.5,1.6"}, {"fp", 1}};
    o.lobbyKeys = {"m", "v"};
    return o;
}

// A room joined by its name, which serves as the code. "pc" is a lobby key so that the stake shows
// in a room list before anyone joins; "mode" is not.
Online::RoomOptions Private(int stake) {
    Online::RoomOptions o;
    o.maxPlayers = 4;
    o.props = {{"pc", stake}, {"mode", "Master"}};
    o.lobbyKeys = {"pc"};
    return o;
}

// The failure codes a client is given, beside what RecordingCallbacks counts.
struct Codes : Online::RoomCallbacks {
    // Every code is kept, not just the last, so comparing with a one-element vector also proves
    // that the failure was reported exactly once.
    std::vector<int> random, create, join;
    void OnJoinRandomFailed(int c, const std::string&) override { random.push_back(c); }
    void OnCreateRoomFailed(int c, const std::string&) override { create.push_back(c); }
    void OnJoinRoomFailed(int c, const std::string&) override { join.push_back(c); }
};

class ClusterRoomsTest : public ::testing::Test {
protected:
    RedisServer redis;
    // Pointers, because a node's constructor throws without Redis and must not run before SetUp
    // has checked it. Declared after the server, so the nodes are destroyed first.
    std::unique_ptr<ClusterNode> a, b;
    void SetUp() override {
        ASSERT_TRUE(redis.error().empty()) << redis.error();
        a = std::make_unique<ClusterNode>(redis);
        b = std::make_unique<ClusterNode>(redis);
    }
};

}  // namespace

TEST_F(ClusterRoomsTest, ARandomJoinOnOneServerMeetsARoomOnTheOtherWithoutDisconnectedOrLeftCallbacks) {
    // The host is on b and the joiner on a, so the join cannot be met by the joiner's own server.
    TestRoomClient x(b->port(), "X"), y(a->port(), "Y");
    // With no room yet the search must fail, after which the client makes one, as a searching
    // player would.
    x.client.JoinRandomRoom({{"m", "ClassicTwoPlayer100"}});
    ASSERT_TRUE(x.Pump([&] { return x.rec.randomFailed == 1; }));
    x.client.CreateRoom("", Random("ClassicTwoPlayer100"));
    ASSERT_TRUE(x.Pump([&] { return x.rec.joined == 1; })) << "the room is listed before created room";

    y.client.SetLocalPlayerProperties({{"name", "Yara"}, {"avatar", "Avatar_2"}});
    y.client.JoinRandomRoom({{"m", "ClassicTwoPlayer100"}});
    // Waits for both ends: the joiner may know it is in before the host's client has heard of it.
    ASSERT_TRUE(PumpUntil([&] { return y.rec.joined == 1 && x.rec.entered.size() == 1; }, {&x.client, &y.client}));
    EXPECT_EQ(y.rec.randomFailed, 0);
    EXPECT_EQ(y.rec.disconnected, 0) << "a hand-over is not a disconnection";
    EXPECT_EQ(y.rec.left, 0);
    EXPECT_EQ(y.rec.connected, 1) << "nor a second connection to report";
    // Still the one lobby entry from the first connection; entering the other server adds none.
    EXPECT_EQ(y.rec.lobby, 1);
    EXPECT_EQ(y.client.CurrentRoom()->name, x.client.CurrentRoom()->name);
    EXPECT_EQ(y.client.CurrentRoom()->props["bt"], "1,2;1.5,1.6");
    EXPECT_EQ(x.rec.entered[0].nick, "Y") << "the nickname travelled";
    EXPECT_EQ(x.rec.entered[0].props["name"], "Yara") << "so did the properties";

    y.client.RaiseEvent(172, 4);
    ASSERT_TRUE(PumpUntil([&] { return !x.rec.events.empty(); }, {&x.client, &y.client}));
    EXPECT_EQ(x.rec.events[0].sender, y.client.LocalActor());

    TestRoomClient z(a->port(), "Z");
    z.client.JoinRandomRoom({{"m", "ClassicTwoPlayer100"}});
    ASSERT_TRUE(z.Pump([&] { return z.rec.randomFailed == 1; })) << "a full room on another server takes no one";
}

TEST_F(ClusterRoomsTest, APrivateCodeMadeOnOneServerIsListedAndJoinedThroughTheOther) {
    TestRoomClient x(a->port(), "X"), y(b->port(), "Y"), clash(b->port(), "C");
    x.client.CreateRoom("04071990", Private(500));
    ASSERT_TRUE(x.Pump([&] { return x.rec.joined == 1; }));
    // The name is taken on a while this request goes to b, so only the shared lobby can refuse it.
    clash.client.CreateRoom("04071990", Private(100));
    ASSERT_TRUE(clash.Pump([&] { return clash.rec.createFailed == 1; })) << "names are unique across the cluster";

    y.client.GetRoomList(std::string("04071990"));
    ASSERT_TRUE(y.Pump([&] { return y.rec.lists == 1; }));
    ASSERT_EQ(y.rec.list.size(), 1u);
    EXPECT_EQ(y.rec.list[0].props["pc"], 500);
    EXPECT_EQ(y.rec.list[0].players, 1);
    y.client.JoinRoom("04071990");
    ASSERT_TRUE(PumpUntil([&] { return y.rec.joined == 1 && x.rec.entered.size() == 1; }, {&x.client, &y.client}));
    // Counters do not go below zero, so a sum of 0 means that each of the three is 0.
    EXPECT_EQ(y.rec.disconnected + y.rec.left + y.rec.joinFailed, 0);

    clash.client.GetRoomList(std::string("04071990"));
    ASSERT_TRUE(PumpUntil([&] { return clash.rec.lists == 1; }, {&x.client, &y.client, &clash.client}));
    ASSERT_EQ(clash.rec.list.size(), 1u);
    EXPECT_EQ(clash.rec.list[0].players, 2) << "the host's real member count";

    x.client.SetRoomOpen(false);
    // Once the other member sees the room closed, its server has taken the change, so the join
    // below cannot overtake it.
    ASSERT_TRUE(PumpUntil([&] { return !y.client.CurrentRoom()->open; }, {&x.client, &y.client}));
    Codes codes;
    clash.client.AddCallbackTarget(&codes);
    clash.client.JoinRoom("04071990");
    ASSERT_TRUE(clash.Pump([&] { return clash.rec.joinFailed == 1; })) << "a closed room takes no one";
    EXPECT_EQ(codes.join, std::vector<int>{static_cast<int>(parlor::rooms::ErrorCode::Closed)});
    // The target is a local that is destroyed before the client, so it has to be taken off first.
    clash.client.RemoveCallbackTarget(&codes);
}

TEST_F(ClusterRoomsTest, ARejoinThroughTheFirstServerFindsTheRoomsServer) {
    TestRoomClient x(b->port(), "X"), y(a->port(), "Y");
    x.client.CreateRoom("", Random("QuickTwoPlayer500"));
    ASSERT_TRUE(x.Pump([&] { return x.rec.joined == 1; }));
    y.client.JoinRandomRoom({{"m", "QuickTwoPlayer500"}});
    ASSERT_TRUE(PumpUntil([&] { return y.rec.joined == 1 && x.rec.entered.size() == 1; }, {&x.client, &y.client}));
    // Kept to compare after the rejoin; a fresh join would be given another actor number.
    int seat = y.client.LocalActor();

    y.client.DropConnection();
    // A dropped player stays in the room's list as inactive, which is what keeps the seat for a
    // rejoin. Only the host is pumped here, and the long limit leaves its server time to notice
    // the silence.
    ASSERT_TRUE(PumpUntil([&] { auto* p = x.client.CurrentRoom()->Player(seat); return p && !p->active; }, {&x.client}, 40));
    x.client.RaiseEvent(172, 6);  // missed while away
    ASSERT_TRUE(y.client.ReconnectAndRejoin());
    // The rejoin counts as a second join, so the counter goes from 1 to 2.
    ASSERT_TRUE(PumpUntil([&] { return y.rec.joined == 2 && !y.rec.events.empty(); }, {&x.client, &y.client}));
    EXPECT_TRUE(y.client.LastJoinWasRejoin());
    EXPECT_EQ(y.client.LocalActor(), seat) << "the same seat, on the room's own server";
    EXPECT_EQ(y.rec.events[0].data, 6);
    // The absent player was only marked inactive and never reported as gone.
    EXPECT_TRUE(x.rec.gone.empty());
}

TEST_F(ClusterRoomsTest, AJoinSentToAServerThatCannotBeReachedComesBackAndFailsAsARandomJoin) {
    // A room listed by a server that is gone: its address answers nothing.
    parlor::cluster::RedisLobby ghost(LobbyOptions(redis, "127.0.0.1:" + std::to_string(FreeTcpPort())));
    std::string error;
    ASSERT_TRUE(ghost.Connect(error));
    // Made to fit the search below: same version, same "m" value and one of two seats taken.
    // Nothing renews it, so it lasts only for the default time-to-live of 10 seconds.
    parlor::rooms::RoomListing r;
    r.name = "ghost";
    r.gameVersion = "1.4";
    r.listed = {{"m", "ClassicTwoPlayer300"}};
    r.players = 1;
    r.maxPlayers = 2;
    ASSERT_TRUE(ghost.Add(r));

    TestRoomClient y(a->port(), "Y");
    Codes codes;
    y.client.AddCallbackTarget(&codes);
    y.client.JoinRandomRoom({{"m", "ClassicTwoPlayer300"}});
    ASSERT_TRUE(y.Pump([&] { return y.rec.randomFailed == 1; }, 15));
    EXPECT_EQ(codes.random, std::vector<int>{kUnavailable});
    EXPECT_EQ(y.rec.disconnected, 0);
    // The failure is reported while the client may still be on its way back, so wait until it is
    // ready with nothing pending before asking for a new room.
    ASSERT_TRUE(y.Pump([&] { return y.client.IsConnectedAndReady() && y.client.PendingRequests() == 0; }));
    y.client.CreateRoom("", Random("ClassicTwoPlayer300"));
    ASSERT_TRUE(y.Pump([&] { return y.rec.joined == 1; })) << "back on its first server, it can go on";
    y.client.RemoveCallbackTarget(&codes);
}

TEST_F(ClusterRoomsTest, WithoutRedisNewSearchesFailAsUnavailableAndARunningRoomGoesOn) {
    TestRoomClient x(a->port(), "X"), y(a->port(), "Y"), z(b->port(), "Z");
    // Four seats, so that one is still free for the player who searches after Redis returns.
    x.client.CreateRoom("", Random("ClassicFourPlayer100", 4));
    ASSERT_TRUE(x.Pump([&] { return x.rec.joined == 1; }));
    y.client.JoinRandomRoom({{"m", "ClassicFourPlayer100"}});
    ASSERT_TRUE(PumpUntil([&] { return y.rec.joined == 1; }, {&x.client, &y.client}));

    redis.Kill();
    Codes codes;
    z.client.AddCallbackTarget(&codes);
    z.client.JoinRandomRoom({{"m", "ClassicFourPlayer100"}});
    ASSERT_TRUE(z.Pump([&] { return z.rec.randomFailed == 1; }));
    z.client.CreateRoom("", Random("ClassicFourPlayer100", 4));
    ASSERT_TRUE(z.Pump([&] { return z.rec.createFailed == 1; }));
    EXPECT_EQ(codes.random, std::vector<int>{kUnavailable});
    EXPECT_EQ(codes.create, std::vector<int>{kUnavailable}) << "told apart from a name in use, which is retried";

    y.client.RaiseEvent(172, 3);
    ASSERT_TRUE(PumpUntil([&] { return !x.rec.events.empty(); }, {&x.client, &y.client})) << "the match goes on";
    // Leaves while Redis is down, so the old record's count of two is out of date and must not
    // come back.
    y.client.LeaveRoom();
    ASSERT_TRUE(PumpUntil([&] { return y.rec.left == 1 && x.rec.gone.size() == 1; }, {&x.client, &y.client}));

    ASSERT_TRUE(redis.Restart()) << redis.error();
    // Once Redis is back the host writes its room again, with the member count it has now.
    z.client.RemoveCallbackTarget(&codes);
    // An early search may come before the host has written its room again, so a failed one is
    // repeated, but only when no request is pending.
    bool found = PumpUntil(
        [&] {
            if (z.rec.joined == 1) return true;
            if (z.client.PendingRequests() == 0) z.client.JoinRandomRoom({{"m", "ClassicFourPlayer100"}});
            return false;
        },
        {&x.client, &z.client}, 15);
    ASSERT_TRUE(found);
    EXPECT_EQ(z.client.CurrentRoom()->name, x.client.CurrentRoom()->name);
    // The host and the new player: 1 + 1. A stale record or a kept seat would give 3.
    EXPECT_EQ(z.client.CurrentRoom()->PlayerCount(), 2);
}
