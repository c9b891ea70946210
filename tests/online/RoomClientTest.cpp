/*
 * Runs room clients against a room server started inside each test and checks what both sides of a
 * room get to know. Requests such as JoinRandomRoom return before the outcome is known; it arrives
 * while Pump or PumpUntil runs and is counted in the client's rec. So a test sends a request,
 * pumps until a counter changes and only then checks, and a step that needs answers on two clients
 * pumps both.
 */
#include <gtest/gtest.h>

#include "tests/support/RoomTesting.h"

using namespace parlor::testing;
using nlohmann::json;

namespace {
// Only m and v are lobby keys; bt and fp belong to the room alone, which lets a test check that a
// joiner still receives them.
Online::RoomOptions Options(const std::string& key, int max = 2) {
    Online::RoomOptions o;
    o.maxPlayers = max;
    o.props = {{"m", key}, {"bt", "1,2;1.5,1.6"}, {"fp", 1}};
    o.lobbyKeys = {"m", "v"};
    return o;
}
}  // namespace

TEST(RoomClient, SameKeyMeetsOverEnetAndEventsCarryTheServerStamp) {
    TestRoomServer server;
    TestRoomClient a(server.port(), "A"), b(server.port(), "B"), c(server.port(), "C", "1.3");
    a.client.SetLocalPlayerProperties({{"name", "Asha"}, {"avatar", "Avatar_3"}});
    // No room exists yet, so the random join must fail before A creates one.
    a.client.JoinRandomRoom({{"m", "ClassicTwoPlayer100"}});
    ASSERT_TRUE(a.Pump([&] { return a.rec.randomFailed == 1; }));
    a.client.CreateRoom("", Options("ClassicTwoPlayer100"));
    ASSERT_TRUE(a.Pump([&] { return a.rec.joined == 1; }));
    EXPECT_EQ(a.rec.created, 1);
    EXPECT_TRUE(a.client.IsMasterClient());

    // C tries while the room still has one of its two seats free, so the failure comes from the
    // version and not from a full room.
    c.client.JoinRandomRoom({{"m", "ClassicTwoPlayer100"}});
    ASSERT_TRUE(c.Pump([&] { return c.rec.randomFailed == 1; })) << "another game version never meets";
    b.client.JoinRandomRoom({{"m", "ClassicTwoPlayer100"}});
    ASSERT_TRUE(PumpUntil([&] { return b.rec.joined == 1 && a.rec.entered.size() == 1; }, {&a.client, &b.client}));
    EXPECT_FALSE(b.client.IsMasterClient());
    EXPECT_EQ(b.client.CurrentRoom()->props["bt"], "1,2;1.5,1.6") << "unlisted properties reach the joiner";
    ASSERT_EQ(b.client.Others().size(), 1u);
    EXPECT_EQ(b.client.Others()[0].nick, "A");
    EXPECT_EQ(b.client.Others()[0].props["name"], "Asha") << "properties set before the room travel into it";
    EXPECT_EQ(a.rec.entered[0].nick, "B");

    b.client.RaiseEvent(172, 1);
    ASSERT_TRUE(PumpUntil([&] { return !a.rec.events.empty(); }, {&a.client, &b.client}));
    EXPECT_EQ(a.rec.events[0].code, 172);
    EXPECT_EQ(a.rec.events[0].sender, b.client.LocalActor());
    // 5000 characters exceed 4 * 1024 = 4096 bytes.
    EXPECT_FALSE(b.client.RaiseEvent(172, std::string(5000, 'x'))) << "past 4 KiB is refused before it is sent";

    a.client.LeaveRoom();
    ASSERT_TRUE(PumpUntil([&] { return a.rec.left == 1 && !b.rec.masters.empty(); }, {&a.client, &b.client}));
    EXPECT_TRUE(b.client.IsMasterClient()) << "the one left becomes master";
    EXPECT_EQ(b.rec.gone.size(), 1u);
}

TEST(RoomClient, DroppedClientRejoinsItsSeatThenLosesItAfterTheGraceWindow) {
    parlor::rooms::ServiceConfig config;
    // The last part of the test waits this window out, so a much longer one would make that wait
    // fail.
    config.graceMs = 600;
    TestRoomServer server(config);
    TestRoomClient a(server.port(), "A"), b(server.port(), "B");
    a.client.CreateRoom("", Options("QuickTwoPlayer500"));
    ASSERT_TRUE(a.Pump([&] { return a.rec.joined == 1; }));
    b.client.JoinRandomRoom({{"m", "QuickTwoPlayer500"}});
    ASSERT_TRUE(PumpUntil([&] { return b.rec.joined == 1 && a.rec.entered.size() == 1; }, {&a.client, &b.client}));
    int seat = b.client.LocalActor();

    b.client.DropConnection();
    a.client.RaiseEvent(172, 0);  // missed while away
    // A alone is pumped, since B has no connection. The player stays in the room's list and is
    // only marked inactive.
    ASSERT_TRUE(PumpUntil([&] { auto* p = a.client.CurrentRoom()->Player(seat); return p && !p->active; }, {&a.client}, 40))
        << "the others see a silent player";
    ASSERT_TRUE(b.client.ReconnectAndRejoin());
    // Counters add up over the test: the first join made joined 1, so the rejoin makes it 2.
    ASSERT_TRUE(PumpUntil([&] { return b.rec.joined == 2 && !b.rec.events.empty(); }, {&a.client, &b.client}));
    EXPECT_TRUE(b.client.LastJoinWasRejoin());
    EXPECT_EQ(b.client.LocalActor(), seat) << "the same seat";
    EXPECT_EQ(b.rec.events[0].code, 172) << "brought up to date";
    EXPECT_TRUE(a.rec.gone.empty());

    b.client.DropConnection();
    ASSERT_TRUE(PumpUntil([&] { return a.rec.gone.size() == 1; }, {&a.client}, 45)) << "player disconnected once the window ends";
    EXPECT_EQ(a.rec.gone[0].actor, seat);
    // True here only means that the attempt was started; the refusal arrives later as joinFailed.
    ASSERT_TRUE(b.client.ReconnectAndRejoin());
    ASSERT_TRUE(b.Pump([&] { return b.rec.joinFailed == 1; })) << "the seat is gone";
}

TEST(RoomClient, PrivateCodeIsFoundByNameOnlyAndAClashFailsTheCreate) {
    TestRoomServer server;
    TestRoomClient a(server.port(), "A"), b(server.port(), "B");
    Online::RoomOptions o;
    o.maxPlayers = 4;
    o.props = {{"pc", 500}, {"mode", "Master"}};
    o.lobbyKeys = {"pc"};
    a.client.CreateRoom("04071990", o);
    ASSERT_TRUE(a.Pump([&] { return a.rec.joined == 1; }));
    b.client.CreateRoom("04071990", o);
    ASSERT_TRUE(b.Pump([&] { return b.rec.createFailed == 1; }));
    // A request without a name answers with an empty list, which still counts in rec.lists; the
    // request with the code below finds the room.
    b.client.GetRoomList();
    ASSERT_TRUE(b.Pump([&] { return b.rec.lists == 1; }));
    EXPECT_TRUE(b.rec.list.empty()) << "private codes are not listed";
    b.client.GetRoomList(std::string("04071990"));
    ASSERT_TRUE(b.Pump([&] { return b.rec.lists == 2; }));
    ASSERT_EQ(b.rec.list.size(), 1u);
    EXPECT_EQ(b.rec.list[0].props["pc"], 500);
    EXPECT_FALSE(b.rec.list[0].props.contains("mode")) << "only lobby-listed keys are listed";
}
