#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "server/RoomService.h"

using namespace parlor::rooms;
using nlohmann::json;

namespace {

// Records what the service sends to each peer, decoded.
struct Net : Transport {
    std::map<PeerId, std::vector<Message>> inbox;
    std::vector<PeerId> dropped;
    void Send(PeerId peer, const std::string& bytes, bool) override {
        Decoded d = Decode(bytes);
        // A reply that does not decode fails the test here and is not stored, so the inboxes hold
        // well-formed messages only.
        ASSERT_TRUE(d.ok());
        inbox[peer].push_back(d.message);
    }
    void Drop(PeerId peer) override { dropped.push_back(peer); }
};

class RoomServiceTest : public ::testing::Test {
protected:
    ServiceConfig config;
    MemoryLobby lobby;
    Net net;
    // Declared after lobby and net, so it is destroyed before them and its references to them stay
    // valid for its whole life.
    std::unique_ptr<RoomService> svc;
    Millis now = 1000;

    void SetUp() override { Make(); }
    // A test that changes config calls this again before it connects clients, because the new
    // service replaces the one from SetUp along with its connections.
    void Make() { svc = std::make_unique<RoomService>(config, lobby, net); }

    // Requests take the same encoded form as on the wire. The body has to be a map within the size
    // limit, or Encode returns nothing and the service receives zero bytes.
    void Send(PeerId p, Op op, json body = json::object()) {
        std::string bytes = Encode(op, body);
        svc->OnReceive(p, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), now);
    }
    // A connected client that said hello and joined the lobby.
    PeerId Client(PeerId p, const std::string& nick, const std::string& version = "1.4") {
        svc->OnConnect(p, now);
        Send(p, Op::Hello, {{"v", version}, {"user", nick}});
        Send(p, Op::JoinLobby);
        // The replies to hello and to joining the lobby are thrown away, so a test starts with an
        // empty inbox for this client.
        net.inbox[p].clear();
        return p;
    }
    std::vector<Message> Take(PeerId p) {
        auto out = std::move(net.inbox[p]);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        net.inbox[p].clear();
        return out;
    }
    // The last message of `op` sent to p since the last Take, or null.
    json Last(PeerId p, Op op) {
        // Stays null if nothing matches. The inbox is left as it is, so an older message can still
        // answer a later check unless the test calls Take in between.
        json found;
        for (auto& m : net.inbox[p])
            if (m.op == op) found = m.body;
        return found;
    }
    std::vector<Op> Ops(PeerId p) {
        std::vector<Op> ops;
        // Goes through Take and so empties the inbox.
        for (auto& m : Take(p)) ops.push_back(m.op);
        return ops;
    }
    void Create(PeerId p, json props = {{"m", "ClassicTwoPlayer100"}}, int max = 2, std::string name = "") {
        // A {} passed for props arrives as null and is sent as an empty map. lobby names the
        // properties shown in room lists, here m and v.
        json body = {{"max", max}, {"props", props.is_null() ? json::object() : props}, {"lobby", {"m", "v"}}};
        if (!name.empty()) body["name"] = name;
        Send(p, Op::CreateRoom, body);
    }
};

TEST_F(RoomServiceTest, HelloFirstThenLobby) {
    svc->OnConnect(1, now);
    Send(1, Op::JoinLobby);
    EXPECT_EQ(Last(1, Op::Refused)["code"], ErrorCode::NotReady);
    Send(1, Op::Hello, {{"v", ""}, {"user", "a"}});
    EXPECT_EQ(Last(1, Op::Refused)["code"], ErrorCode::BadRequest) << "a game version is required";
    // Clears both refusals, so that the final check sees exactly the two replies of the successful
    // path. A refused hello does not stop the client from trying again.
    Take(1);
    Send(1, Op::Hello, {{"v", "1.4"}, {"user", "a"}});
    Send(1, Op::JoinLobby);
    EXPECT_EQ(Ops(1), (std::vector<Op>{Op::ConnectedToMaster, Op::JoinedLobby}));
}

TEST_F(RoomServiceTest, RandomJoinMeetsOnlyTheSameFilterAndVersion) {
    Client(1, "a");
    Client(2, "b");
    Client(3, "c");
    Client(4, "d", "1.5");
    Send(1, Op::JoinRandom, {{"filter", {{"m", "ClassicTwoPlayer100"}}}});
    // No room exists yet. The client then creates one itself with the same m, which is how two
    // strangers come to meet.
    EXPECT_EQ(Last(1, Op::JoinRandomFailed)["code"], ErrorCode::NoMatch);
    Create(1);
    json created = Last(1, Op::JoinedRoom);
    ASSERT_FALSE(created.is_null());
    EXPECT_EQ(created["room"]["master"], created["actor"]) << "the creator is master";

    Send(3, Op::JoinRandom, {{"filter", {{"m", "ClassicTwoPlayer200"}}}});
    EXPECT_FALSE(Last(3, Op::JoinRandomFailed).is_null()) << "a different stake never meets";
    Send(4, Op::JoinRandom, {{"filter", {{"m", "ClassicTwoPlayer100"}}}});
    EXPECT_FALSE(Last(4, Op::JoinRandomFailed).is_null()) << "a different game version never meets";
    Send(2, Op::JoinRandom, {{"filter", {{"m", "ClassicTwoPlayer100"}}}});
    json joined = Last(2, Op::JoinedRoom);
    ASSERT_FALSE(joined.is_null());
    EXPECT_EQ(joined["room"]["name"], created["room"]["name"]);
    EXPECT_EQ(joined["room"]["players"].size(), 2u);
    EXPECT_EQ(Last(1, Op::PlayerConnected)["player"]["nick"], "b");
    EXPECT_EQ(joined["room"]["props"]["m"], "ClassicTwoPlayer100");
}

TEST_F(RoomServiceTest, RandomJoinSkipsClosedHiddenAndFullRooms) {
    json filter = {{"m", "ClassicFourPlayer100"}};
    json props = {{"m", "ClassicFourPlayer100"}};
    for (PeerId p : {1u, 2u, 3u, 4u, 5u}) Client(p, "n" + std::to_string(p));
    Create(1, props, 4);
    // Rooms 1, 2 and 3 all match the filter, and each is ruled out for a different reason: closed,
    // hidden, full. Reopening room 1 makes it the one that client 5 can get.
    Send(1, Op::SetRoomFlags, {{"open", false}});
    Create(2, props, 4);
    Send(2, Op::SetRoomFlags, {{"visible", false}});
    Create(3, props, 1);  // full with its creator
    Send(4, Op::JoinRandom, {{"filter", filter}});
    EXPECT_FALSE(Last(4, Op::JoinRandomFailed).is_null());
    Send(1, Op::SetRoomFlags, {{"open", true}});
    Send(5, Op::JoinRandom, {{"filter", filter}});
    EXPECT_EQ(Last(5, Op::JoinedRoom)["room"]["players"][0]["nick"], "n1");
}

TEST_F(RoomServiceTest, CreateJoinByNameAndTheirFailures) {
    Client(1, "a");
    Client(2, "b");
    Client(3, "c");
    Client(4, "d");
    Create(1, {{"pc", 500}, {"mode", "Classic"}}, 2, "12345678");
    EXPECT_EQ(Last(1, Op::CreatedRoom)["name"], "12345678");
    Create(2, {}, 2, "12345678");
    EXPECT_EQ(Last(2, Op::CreateFailed)["code"], ErrorCode::NameTaken) << "a name already in use fails";
    Send(2, Op::JoinRoom, {{"name", "00000000"}});
    EXPECT_EQ(Last(2, Op::JoinFailed)["code"], ErrorCode::NotFound);
    Send(2, Op::JoinRoom, {{"name", "12345678"}});
    ASSERT_FALSE(Last(2, Op::JoinedRoom).is_null());
    // The room was made for 2 and holds clients 1 and 2, so the third is told Full. The next room
    // has three free seats, so there the closed flag alone causes the failure.
    Send(3, Op::JoinRoom, {{"name", "12345678"}});
    EXPECT_EQ(Last(3, Op::JoinFailed)["code"], ErrorCode::Full);
    Create(4, {}, 4, "55555555");
    Send(4, Op::SetRoomFlags, {{"open", false}});
    Send(3, Op::JoinRoom, {{"name", "55555555"}});
    EXPECT_EQ(Last(3, Op::JoinFailed)["code"], ErrorCode::Closed);
}

TEST_F(RoomServiceTest, EventsReachTheOthersStampedWithTheRealSender) {
    Client(1, "a");
    Client(2, "b");
    Client(3, "c");
    Create(1, {{"m", "x"}}, 3);
    Send(2, Op::JoinRandom, {{"filter", {{"m", "x"}}}});
    Send(3, Op::JoinRandom, {{"filter", {{"m", "x"}}}});
    int actor2 = Last(2, Op::JoinedRoom)["actor"];
    Take(1);
    Take(2);
    Take(3);
    // Client 2 claims to be sender 1. The others must see its own actor number, which was read
    // from its JoinedRoom reply before the inboxes were emptied.
    Send(2, Op::RaiseEvent, {{"code", 172}, {"data", 1}, {"sender", 1}, {"reliable", true}});
    for (PeerId p : {1u, 3u}) {
        json ev = Last(p, Op::Event);
        EXPECT_EQ(ev["sender"], actor2) << "a forged sender is replaced";
        EXPECT_EQ(ev["code"], 172);
        EXPECT_EQ(ev["data"], 1);
    }
    EXPECT_TRUE(Take(2).empty()) << "not echoed to the sender";
    Send(2, Op::RaiseEvent, {{"code", 300}});
    EXPECT_EQ(Last(2, Op::Refused)["code"], ErrorCode::BadRequest);
}

TEST_F(RoomServiceTest, MasterLeavingHandsOverToTheLongestPresent) {
    for (PeerId p : {1u, 2u, 3u}) Client(p, "n" + std::to_string(p));
    Create(1, {{"m", "x"}}, 3);
    Send(2, Op::JoinRandom, {{"filter", {{"m", "x"}}}});
    Send(3, Op::JoinRandom, {{"filter", {{"m", "x"}}}});
    // Client 2 joined before client 3, so it has been in the room longest once client 1 is gone.
    int actor2 = Last(2, Op::JoinedRoom)["actor"];
    Take(2);
    Take(3);
    Send(1, Op::LeaveRoom);
    EXPECT_FALSE(Last(1, Op::LeftRoom).is_null());
    for (PeerId p : {2u, 3u}) {
        EXPECT_FALSE(Last(p, Op::PlayerDisconnected).is_null());
        EXPECT_EQ(Last(p, Op::MasterSwitched)["actor"], actor2);
    }
    Send(2, Op::LeaveRoom);
    Send(3, Op::LeaveRoom);
    EXPECT_EQ(svc->RoomCount(), 0u) << "the last one out removes the room";
}

TEST_F(RoomServiceTest, LongRoomListIsSplitAndPrivateCodesAreNotListed) {
    // The m values alone add up to 4692 characters, more than fits into one 4 KiB message, so the
    // list has to be split.
    for (PeerId p = 1; p <= 120; ++p) {
        Client(p, "n" + std::to_string(p));
        Create(p, {{"m", "ClassicFourPlayer" + std::to_string(p) + std::string(20, 'z')}}, 4);
    }
    Client(200, "code-owner");
    // This room would be number 121, but the total below stays at 120. It can be found only by
    // asking for its name.
    Create(200, {{"pc", 100}}, 4, "87654321");
    Client(300, "reader");
    Send(300, Op::RoomList);
    auto parts = Take(300);
    ASSERT_GT(parts.size(), 1u) << "a long list comes in several messages";
    std::size_t rooms = 0;
    for (auto& m : parts) {
        EXPECT_EQ(m.op, Op::RoomListPart);
        EXPECT_EQ(m.body["parts"], parts.size());
        rooms += m.body["rooms"].size();
        for (auto& r : m.body["rooms"]) EXPECT_NE(r["n"], "87654321");
    }
    EXPECT_EQ(rooms, 120u);
    Send(300, Op::RoomList, {{"name", "87654321"}});
    json one = Last(300, Op::RoomListPart);
    ASSERT_EQ(one["rooms"].size(), 1u);
    EXPECT_EQ(one["rooms"][0]["p"], json::object()) << "pc was not listed by its creator here";
}

TEST_F(RoomServiceTest, ChatAndCodeJoinsAreRateLimitedPerClient) {
    config.chat = {3, 3000};
    config.codeJoin = {2, 60000};
    Make();
    Client(1, "a");
    Client(2, "b");
    Create(1, {{"m", "x"}}, 2);
    Send(2, Op::JoinRandom, {{"filter", {{"m", "x"}}}});
    Take(1);
    Take(2);
    for (int i = 0; i < 5; ++i) Send(2, Op::RaiseEvent, {{"code", 175}, {"data", "Hi;b"}});
    Send(2, Op::RaiseEvent, {{"code", 172}, {"data", 0}});
    int chats = 0, turns = 0;
    for (auto& m : Take(1)) {
        chats += m.body.value("code", 0) == 175;
        turns += m.body.value("code", 0) == 172;
    }
    EXPECT_EQ(chats, 3);
    EXPECT_EQ(turns, 1) << "game events are not chat";
    EXPECT_EQ(Last(2, Op::Refused)["code"], ErrorCode::RateLimited);
    now += 1000;
    Send(2, Op::RaiseEvent, {{"code", 175}, {"data", "Hi;b"}});
    EXPECT_EQ(Last(1, Op::Event)["code"], 175) << "the bucket refills with time";

    Client(3, "c");
    Send(3, Op::JoinRoom, {{"name", "11111111"}});
    Send(3, Op::RoomList, {{"name", "22222222"}});
    Take(3);
    Send(3, Op::JoinRoom, {{"name", "33333333"}});
    EXPECT_EQ(Last(3, Op::JoinFailed)["code"], ErrorCode::RateLimited);
    // A listed room's generated name is no code to guess: joining it by name is not limited.
    Send(3, Op::JoinRoom, {{"name", lobby.List("1.4").front().name}});
    EXPECT_EQ(Last(3, Op::JoinFailed)["code"], ErrorCode::Full);
}

TEST_F(RoomServiceTest, MalformedRequestsAreRefusedAndChangeNothing) {
    Client(1, "a");
    Take(1);
    const std::uint8_t junk[] = {kProtocolVersion, static_cast<std::uint8_t>(Op::CreateRoom), 0xc1};
    svc->OnReceive(1, junk, sizeof junk, now);
    Send(1, Op::CreateRoom, {{"max", 99}});
    Send(1, Op::CreateRoom, {{"props", "notamap"}});
    Send(1, Op::ConnectedToMaster);  // a server op from a client
    EXPECT_EQ(svc->RoomCount(), 0u);
    EXPECT_EQ(svc->stats().malformed, 2u) << "the junk and the server op";
    auto msgs = Take(1);
    ASSERT_EQ(msgs.size(), 4u);
    EXPECT_EQ(msgs[0].op, Op::Refused);
    EXPECT_EQ(msgs[1].op, Op::CreateFailed);
    EXPECT_EQ(msgs[2].op, Op::CreateFailed);
    EXPECT_EQ(msgs[3].op, Op::Refused);
}

TEST_F(RoomServiceTest, DroppedMemberKeepsItsSeatAndRejoinsWithItsToken) {
    config.graceMs = 60000;
    Make();
    Client(1, "a");
    Client(2, "b");
    Create(1, {{"m", "x"}}, 2);
    Send(2, Op::JoinRandom, {{"filter", {{"m", "x"}}}});
    json seat = Last(2, Op::JoinedRoom);
    std::string room = seat["room"]["name"];
    Take(1);
    // The connection ends without a LeaveRoom, so the seat is held for graceMs and the others get
    // PlayerChanged instead of PlayerDisconnected.
    svc->OnDisconnect(2, now);
    EXPECT_EQ(Last(1, Op::PlayerChanged)["player"]["active"], false) << "the others see a silent player";
    EXPECT_TRUE(Last(1, Op::PlayerDisconnected).is_null());
    // Both events are raised while client 2 is away. They must come back after the rejoin, in this
    // order.
    Send(1, Op::RaiseEvent, {{"code", 172}, {"data", 1}});
    Send(1, Op::RaiseEvent, {{"code", 50}, {"data", "6;0"}});
    Client(3, "c");
    Send(3, Op::JoinRoom, {{"name", room}});
    EXPECT_EQ(Last(3, Op::JoinFailed)["code"], ErrorCode::Full) << "the seat is still taken";

    now += 30000;
    svc->Tick(now);
    // The player returns as a new peer, half way through the 60 s. The nick is the same, but the
    // seat is claimed by room, actor and token.
    Client(4, "b");
    Send(4, Op::Rejoin, {{"room", room}, {"actor", seat["actor"]}, {"token", "guess"}});
    EXPECT_FALSE(Last(4, Op::JoinFailed).is_null()) << "the seat needs its token";
    // Leaves only the replies to the second try, so that their number and order can be checked.
    Take(4);
    Send(4, Op::Rejoin, {{"room", room}, {"actor", seat["actor"]}, {"token", seat["token"]}});
    auto back = Take(4);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].op, Op::JoinedRoom);
    EXPECT_EQ(back[0].body["rejoined"], true);
    EXPECT_EQ(back[0].body["actor"], seat["actor"]);
    EXPECT_EQ(back[1].body["code"], 172) << "brought up to date with what it missed, in order";
    EXPECT_EQ(back[2].body["code"], 50);
    EXPECT_EQ(Last(1, Op::PlayerChanged)["player"]["active"], true);
}

TEST_F(RoomServiceTest, GraceWindowEndsAsALeave) {
    config.graceMs = 60000;
    Make();
    Client(1, "a");
    Client(2, "b");
    Create(1, {{"m", "x"}}, 2);
    Send(2, Op::JoinRandom, {{"filter", {{"m", "x"}}}});
    int actor1 = Last(1, Op::JoinedRoom)["actor"];
    int actor2 = Last(2, Op::JoinedRoom)["actor"];
    Take(2);
    svc->OnDisconnect(1, now);  // the master drops
    // 59 s after the drop the seat is still held. One more second makes exactly 60 s, and the Tick
    // at that moment ends the seat. The room itself stays because client 2 is still in it.
    now += 59000;
    svc->Tick(now);
    EXPECT_TRUE(Last(2, Op::PlayerDisconnected).is_null());
    now += 1000;
    svc->Tick(now);
    EXPECT_EQ(Last(2, Op::PlayerDisconnected)["actor"], actor1);
    EXPECT_EQ(Last(2, Op::MasterSwitched)["actor"], actor2);
    EXPECT_EQ(svc->RoomCount(), 1u);
}

}  // namespace

// Clients whose properties are near their cap fill a room's member budget long before its seats.
TEST_F(RoomServiceTest, AJoinPastTheMembersBudgetSeatsNoOneAndEndsInOneFailure) {
    json big = {{"blob", std::string(400, 'x')}};
    Client(1, "owner");
    Send(1, Op::SetPlayer, {{"props", big}});
    Create(1, {{"m", "x"}}, 16, "club");
    PeerId next = 2;
    for (;; ++next) {
        Client(next, "p" + std::to_string(next));
        Send(next, Op::SetPlayer, {{"props", big}});
        Send(next, Op::JoinRoom, {{"name", "club"}});
        if (Last(next, Op::JoinedRoom).is_null()) break;
    }
    EXPECT_LT(next, 16u) << "the budget is met before the seats run out";
    struct Case {
        const char* what;
        Op op;
        json body;
        Op failure;
    } cases[] = {
        {"by name", Op::JoinRoom, {{"name", "club"}}, Op::JoinFailed},
        {"at random", Op::JoinRandom, {{"filter", {{"m", "x"}}}}, Op::JoinRandomFailed},
    };
    auto listed = lobby.Find("club")->players;
    for (auto& c : cases) {
        PeerId p = ++next;
        Client(p, std::string("late ") + c.what);
        Send(p, Op::SetPlayer, {{"props", big}});
        Take(1);
        Take(p);
        Send(p, c.op, c.body);
        EXPECT_EQ(Ops(p), (std::vector<Op>{c.failure})) << c.what << ": exactly one answer, the failure";
        EXPECT_TRUE(Last(1, Op::PlayerConnected).is_null()) << c.what << ": the others are told of no one";
        EXPECT_EQ(lobby.Find("club")->players, listed) << c.what;
        // With small properties the same client fits.
        Send(p, Op::SetPlayer, {{"props", {{"blob", nullptr}}}});
        Send(p, c.op, c.body);
        EXPECT_FALSE(Last(p, Op::JoinedRoom).is_null()) << c.what;
        Send(p, Op::LeaveRoom);
    }
}

TEST_F(RoomServiceTest, PlayerPropertiesAreCappedBudgetedAndRateLimited) {
    Client(1, "a");
    Client(2, "b");
    Send(1, Op::SetPlayer, {{"props", {{"avatar", 3}}}});
    Take(1);
    // Outside a room: one client's set stays small whatever it sends.
    Send(1, Op::SetPlayer, {{"props", {{"blob", std::string(kClientPropsBytes, 'x')}}}});
    EXPECT_EQ(Last(1, Op::Refused)["code"], ErrorCode::TooLarge);
    json many = json::object();
    for (std::size_t i = 0; i <= kClientPropsKeys; ++i) many["k" + std::to_string(i)] = 1;
    Send(1, Op::SetPlayer, {{"props", many}});
    EXPECT_EQ(Last(1, Op::Refused)["code"], ErrorCode::TooLarge) << "too many keys";
    Create(1, {{"m", "x"}}, 4);
    EXPECT_EQ(Last(1, Op::JoinedRoom)["room"]["players"][0]["props"], json({{"avatar", 3}})) << "refused changes change nothing";

    // A room whose members are near the budget refuses the change that would pass it.
    Send(1, Op::SetPlayer, {{"props", {{"blob", std::string(400, 'x')}}}});
    Send(2, Op::SetPlayer, {{"props", {{"blob", std::string(400, 'y')}}}});
    Send(2, Op::JoinRandom, {{"filter", {{"m", "x"}}}});
    ASSERT_FALSE(Last(2, Op::JoinedRoom).is_null());
    for (PeerId p = 3; p <= 4; ++p) {
        Client(p, "c" + std::to_string(p));
        Send(p, Op::SetPlayer, {{"props", {{"blob", std::string(400, 'z')}}}});
        Send(p, Op::JoinRandom, {{"filter", {{"m", "x"}}}});
        ASSERT_FALSE(Last(p, Op::JoinedRoom).is_null());
    }
    Take(2);
    Take(4);
    Send(4, Op::SetPlayer, {{"props", {{"more", std::string(100, 'w')}}}});
    EXPECT_EQ(Last(4, Op::Refused)["code"], ErrorCode::TooLarge);
    EXPECT_TRUE(Last(2, Op::PlayerChanged).is_null());

    // Like chat, a client gets a burst of changes and then waits.
    auto changesSeen = [&] {
        int n = 0;
        for (auto& m : Take(1)) n += m.op == Op::PlayerChanged;
        return n;
    };
    changesSeen();
    for (int i = 0; i < 20; ++i) Send(3, Op::SetPlayer, {{"props", {{"n", i}}}});
    EXPECT_EQ(changesSeen(), config.setPlayer.burst - 1) << "the burst, less the change made before joining";
    now += config.setPlayer.windowMs;
    Send(3, Op::SetPlayer, {{"props", {{"n", 99}}}});
    EXPECT_EQ(changesSeen(), 1);
}

TEST_F(RoomServiceTest, ARoomWhosePropertiesPassTheBudgetIsNotCreated) {
    Client(1, "a");
    Create(1, {{"m", "x"}, {"script", std::string(kRoomPropsBudget, '1')}}, 4);
    EXPECT_EQ(Last(1, Op::CreateFailed)["code"], ErrorCode::TooLarge);
    EXPECT_EQ(svc->RoomCount(), 0u);
}

TEST_F(RoomServiceTest, FloodsGetAFewRefusalsASecondAndABurstDropsThePeer) {
    Client(1, "a");
    Client(2, "b");
    Client(3, "c");
    const std::uint8_t junk[] = {kProtocolVersion, static_cast<std::uint8_t>(Op::JoinRoom), 0x91};
    auto junkFrom = [&](PeerId p, int n) {
        for (int i = 0; i < n; ++i) svc->OnReceive(p, junk, sizeof junk, now);
    };
    junkFrom(1, config.malformed.burst);
    EXPECT_EQ(Take(1).size(), static_cast<std::size_t>(config.refusals.burst)) << "answers per second are capped";
    EXPECT_TRUE(net.dropped.empty());
    junkFrom(1, 1);
    EXPECT_EQ(net.dropped, std::vector<PeerId>{1}) << "past the burst of malformed packets";
    EXPECT_EQ(svc->ClientCount(), 2u);
    EXPECT_EQ(svc->stats().droppedMalformed, 1u);
    EXPECT_EQ(svc->stats().refusedByCode[static_cast<int>(ErrorCode::BadRequest)], static_cast<std::uint64_t>(config.malformed.burst));

    junkFrom(2, 5);
    now += 1000;
    junkFrom(2, 1);
    EXPECT_EQ(Take(2).size(), static_cast<std::size_t>(config.refusals.burst + 1)) << "the answers come back with time";
    // Well-formed requests refused for cause never count toward a drop.
    for (int i = 0; i < 2 * config.malformed.burst; ++i) Send(3, Op::LeaveRoom);
    EXPECT_EQ(svc->ClientCount(), 2u);
}

TEST_F(RoomServiceTest, AConnectionThatNeverSaysHelloIsDropped) {
    svc->OnConnect(1, now);
    Client(2, "b");
    now += config.helloTimeoutMs - 1;
    svc->Tick(now);
    EXPECT_TRUE(net.dropped.empty());
    now += 1;
    svc->Tick(now);
    EXPECT_EQ(net.dropped, std::vector<PeerId>{1});
    EXPECT_EQ(svc->ClientCount(), 1u);
    EXPECT_EQ(svc->stats().droppedNoHello, 1u);
}
