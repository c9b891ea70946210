#include <gtest/gtest.h>

#include <thread>

#include "server/cluster/RedisClient.h"
#include "server/cluster/RedisLobby.h"
#include "tests/server/cluster/ClusterTesting.h"

using namespace cluster_testing;
using parlor::cluster::RedisLobby;
using parlor::rooms::ClaimResult;
using parlor::rooms::RoomListing;
using nlohmann::json;

namespace {

// Open and visible keep their defaults, and the version is fixed at "1.4", so a test that asks for
// "1.3" must find nothing.
RoomListing Room(const std::string& name, int players, int max, const json& listed = json::object()) {
    RoomListing r;
    r.name = name;
    r.gameVersion = "1.4";
    r.listed = listed;
    r.players = players;
    r.maxPlayers = max;
    return r;
}

std::int64_t Now() { return parlor::rooms::SteadyMillis(); }

class RedisLobbyTest : public ::testing::Test {
protected:
    RedisServer redis;
    std::unique_ptr<RedisLobby> a, b;  // two room servers' views of one lobby

    void SetUp() override {
        ASSERT_TRUE(redis.error().empty()) << redis.error();
        a = Make("10.0.0.1:5000");
        b = Make("10.0.0.2:5000");
    }
    // Uses EXPECT because ASSERT needs a function returning void; a failed connection still fails
    // the test, but the lobby is returned all the same.
    std::unique_ptr<RedisLobby> Make(const std::string& address, std::int64_t ttl = 10000) {
        auto l = std::make_unique<RedisLobby>(LobbyOptions(redis, address, ttl));
        std::string error;
        EXPECT_TRUE(l->Connect(error)) << error;
        return l;
    }
};

}  // namespace

TEST_F(RedisLobbyTest, NamesAreUniqueAcrossServersAndEachSeesTheHostAndItsCount) {
    ASSERT_TRUE(a->Add(Room("04071990", 1, 4, {{"pc", 500}})));
    EXPECT_FALSE(b->Add(Room("04071990", 1, 4))) << "a name in use on another server";
    auto seen = b->Find("04071990");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->node, "10.0.0.1:5000") << "the other server is told where the room lives";
    EXPECT_EQ(a->Find("04071990")->node, "") << "the host sees its own room as local";
    EXPECT_EQ(seen->listed["pc"], 500);

    // An update carries the whole listing, so the properties are given again along with the
    // changed count and flag.
    auto r = Room("04071990", 3, 4, {{"pc", 500}});
    r.open = false;
    a->Update(r);
    auto list = b->List("1.4");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].players, 3) << "the host's real member count";
    EXPECT_FALSE(list[0].open);
    EXPECT_TRUE(b->List("1.3").empty()) << "another game version lists nothing";

    // Called by a server that does not host the room, so it must change nothing.
    b->Remove("04071990");
    EXPECT_TRUE(a->Find("04071990")) << "only the host removes its room";
    a->Remove("04071990");
    EXPECT_FALSE(b->Find("04071990"));
    EXPECT_TRUE(b->Add(Room("04071990", 1, 4))) << "a freed name can be used again";
}

TEST_F(RedisLobbyTest, SeatClaimsCountUntilReleasedAndRespectOpenFlagAndMaximum) {
    ASSERT_TRUE(a->Add(Room("r", 2, 4)));
    // An empty token asks for a new seat; the reply carries the token that stands for it.
    auto first = b->ClaimSeat("r", "1.4", "");
    ASSERT_EQ(first.result, ClaimResult::Claimed);
    EXPECT_EQ(first.node, "10.0.0.1:5000");
    EXPECT_EQ(b->ClaimSeat("r", "1.4", "").result, ClaimResult::Claimed);
    EXPECT_EQ(b->ClaimSeat("r", "1.4", "").result, ClaimResult::Full) << "2 members + 2 held seats fill 4";
    // The room is full at 2 + 2 = 4, yet this succeeds, because the token names a seat that is
    // already counted.
    EXPECT_EQ(a->ClaimSeat("r", "1.4", first.token).result, ClaimResult::Claimed) << "a held seat is honoured, not counted twice";
    // Brings the count down to 3 of 4, so exactly one new claim fits again.
    a->ReleaseSeat("r", first.token);
    EXPECT_EQ(b->ClaimSeat("r", "1.4", "").result, ClaimResult::Claimed);

    ASSERT_TRUE(a->Add(Room("shut", 1, 4)));
    auto shut = Room("shut", 1, 4);
    shut.open = false;
    a->Update(shut);
    EXPECT_EQ(b->ClaimSeat("shut", "1.4", "").result, ClaimResult::Closed);
    EXPECT_EQ(b->ClaimSeat("nowhere", "1.4", "").result, ClaimResult::NotFound);
    // The room is full again at this point, so NotFound instead of Full shows that the version
    // decides before the seats do.
    EXPECT_EQ(b->ClaimSeat("r", "1.3", "").result, ClaimResult::NotFound) << "another version never meets";
}

TEST_F(RedisLobbyTest, TheRoomsServerTakesASignedClaimWithoutRedisOnceAndOnlyAsItWasMade) {
    using parlor::cluster::ClaimSigner;
    ASSERT_TRUE(a->Add(Room("r", 1, 4)));
    ASSERT_TRUE(a->Add(Room("r2", 1, 4)));
    auto seat = b->ClaimSeat("r", "1.4", "", "Yara");
    ASSERT_EQ(seat.result, ClaimResult::Claimed);
    auto random = b->ClaimRandom("1.4", json::object(), "Yara");
    ASSERT_EQ(random.result, ClaimResult::Claimed);
    auto id = parlor::cluster::ClaimId(seat.token);
    ASSERT_NE(seat.token, id) << "a claim for another server travels signed";
    auto now = parlor::cluster::WallMillis();
    std::string tampered = seat.token;
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    struct Case {
        const char* what;
        std::string room, token, nick;
    } refused[] = {
        {"another joiner's nickname", "r", seat.token, "Mallory"},
        {"another room of the same server", "r2", seat.token, "Yara"},
        {"a changed MAC", "r", tampered, "Yara"},
        {"a later expiry", "r", id + "." + std::to_string(now + 600000) + seat.token.substr(seat.token.rfind('.')), "Yara"},
        {"another key", "r", ClaimSigner("another-key-0123456789").Sign({id, "r", "1.4", "Yara", now + 5000}), "Yara"},
        {"an expired claim", "r", ClaimSigner(kClusterKey).Sign({id, "r", "1.4", "Yara", now - 1}), "Yara"},
        {"the bare id", "r", id, "Yara"},
    };
    // With Redis gone, only a claim the host can check by itself still seats anyone.
    redis.Kill();
    for (auto& c : refused) EXPECT_EQ(a->ClaimSeat(c.room, "1.4", c.token, c.nick).result, ClaimResult::Unavailable) << c.what;
    EXPECT_EQ(a->ClaimSeat("r", "1.4", seat.token, "Yara").result, ClaimResult::Claimed) << "checked without a round trip to Redis";
    EXPECT_EQ(a->ClaimSeat("r", "1.4", seat.token, "Yara").result, ClaimResult::Unavailable) << "a claim seats one client only";
    EXPECT_EQ(a->ClaimSeat(random.room, "1.4", random.token, "Yara").result, ClaimResult::Claimed) << "random claims are signed too";
    EXPECT_EQ(b->ClaimSeat("r", "1.4", seat.token, "Yara").result, ClaimResult::Unavailable) << "only the room's own server takes it";
}

TEST_F(RedisLobbyTest, AnUnusedClaimExpires) {
    auto opts = LobbyOptions(redis, "10.0.0.3:5000");
    // Much shorter than the 3000 ms the other lobbies use, so the test can outwait it.
    opts.claimTtlMs = 300;
    RedisLobby quick(opts);
    std::string error;
    ASSERT_TRUE(quick.Connect(error));
    ASSERT_TRUE(a->Add(Room("r", 1, 2)));
    ASSERT_EQ(quick.ClaimSeat("r", "1.4", "").result, ClaimResult::Claimed);
    EXPECT_EQ(quick.ClaimSeat("r", "1.4", "").result, ClaimResult::Full);
    // 450 ms is past the 300 ms limit, and no release is sent, so only expiry can free the seat.
    std::this_thread::sleep_for(std::chrono::milliseconds(450));
    EXPECT_EQ(quick.ClaimSeat("r", "1.4", "").result, ClaimResult::Claimed) << "the joiner never came: its seat is free again";
}

TEST_F(RedisLobbyTest, RandomClaimTakesTheOldestFittingRoomAndSkipsTheRest) {
    // The first four rooms each miss one condition: hidden, closed, full, or another "m" value.
    // They are added ahead of the two that fit, so taking simply the oldest room would pick a
    // wrong one.
    json key = {{"m", "ClassicFourPlayer100"}};
    auto hidden = Room("hidden", 1, 4, key);
    hidden.visible = false;
    auto shut = Room("shut", 1, 4, key);
    shut.open = false;
    ASSERT_TRUE(a->Add(hidden));
    ASSERT_TRUE(a->Add(shut));
    ASSERT_TRUE(a->Add(Room("full", 4, 4, key)));
    ASSERT_TRUE(a->Add(Room("stake200", 1, 4, {{"m", "ClassicFourPlayer200"}})));
    // Has two seats with one taken, so a single claim fills it and the next claim has to move on
    // to the newer room.
    ASSERT_TRUE(b->Add(Room("older", 1, 2, key)));
    ASSERT_TRUE(a->Add(Room("newer", 1, 4, key)));

    auto seat = a->ClaimRandom("1.4", key);
    ASSERT_EQ(seat.result, ClaimResult::Claimed);
    EXPECT_EQ(seat.room, "older");
    EXPECT_EQ(seat.node, "10.0.0.2:5000");
    EXPECT_FALSE(seat.token.empty());
    EXPECT_EQ(a->ClaimRandom("1.4", key).room, "newer") << "the held seat filled the older room";
    EXPECT_EQ(a->ClaimRandom("1.4", {{"m", "ClassicFourPlayer500"}}).result, ClaimResult::NotFound);
    EXPECT_EQ(a->ClaimRandom("1.3", key).result, ClaimResult::NotFound);
}

TEST_F(RedisLobbyTest, ARandomClaimFollowsARoomsChangedListingFlagsAndRemoval) {
    // Searches read the rooms listed under one of their values: each change must move the room there.
    ASSERT_TRUE(a->Add(Room("r", 1, 4, {{"m", "Classic100"}, {"fp", 1}})));
    a->Update(Room("r", 1, 4, {{"m", "Classic200"}, {"fp", 1}}));
    EXPECT_EQ(b->ClaimRandom("1.4", {{"m", "Classic100"}}).result, ClaimResult::NotFound) << "its old value";
    EXPECT_EQ(b->ClaimRandom("1.4", {{"m", "Classic200"}, {"fp", 1.0}}).room, "r") << "1 and 1.0 are one number";
    auto shut = Room("r", 1, 4, {{"m", "Classic200"}});
    shut.open = false;
    a->Update(shut);
    EXPECT_EQ(b->ClaimRandom("1.4", {{"m", "Classic200"}}).result, ClaimResult::NotFound);
    a->Update(Room("r", 1, 4, {{"m", "Classic200"}}));
    EXPECT_EQ(b->ClaimRandom("1.4", {{"m", "Classic200"}}).room, "r") << "open again";
    EXPECT_EQ(b->ClaimRandom("1.4", json::object()).room, "r") << "no filter: every open room";
    a->Remove("r");
    EXPECT_EQ(b->ClaimRandom("1.4", {{"m", "Classic200"}}).result, ClaimResult::NotFound);
    parlor::cluster::RedisClient::Options o;
    o.port = redis.port();
    parlor::cluster::RedisClient raw(o);
    ASSERT_TRUE(raw.Ensure(0));
    EXPECT_EQ(raw.Command({"EXISTS", "parlor:open:1.4:m=\"Classic200\""}).integer, 0) << "a removed room leaves no index behind";
}

TEST_F(RedisLobbyTest, ConcurrentClaimsFromManyServersNeverOverfillARoom) {
    ASSERT_TRUE(a->Add(Room("last-seats", 1, 4, {{"m", "k"}})));
    // Atomic because twelve threads count into it.
    std::atomic<int> claimed{0};
    std::vector<std::thread> servers;
    for (int i = 0; i < 12; ++i)
        servers.emplace_back([&, i] {
            // Each thread has its own lobby and so its own connection, as separate servers would.
            // Together they make 12 x 5 = 60 attempts at three seats.
            RedisLobby mine(LobbyOptions(redis, "10.0.1." + std::to_string(i) + ":5000"));
            std::string error;
            if (!mine.Connect(error)) return;
            for (int k = 0; k < 5; ++k) {
                // Even rounds search at random and odd ones ask by name, so both kinds of claim
                // compete for the same seats. None is released, so each success uses up a seat for
                // as long as the claim lasts.
                auto seat = k % 2 ? mine.ClaimSeat("last-seats", "1.4", "") : mine.ClaimRandom("1.4", {{"m", "k"}});
                if (seat.result == ClaimResult::Claimed) ++claimed;
            }
        });
    // All threads must have ended before the total is read.
    for (auto& t : servers) t.join();
    EXPECT_EQ(claimed.load(), 3) << "one member and three free seats";
}

TEST_F(RedisLobbyTest, RecordsOfAServerThatStopsRenewingLeaveWithinTheTimeToLive) {
    // This lobby stays connected but is never renewed, which is how a killed server looks to the
    // others.
    auto mortal = Make("10.0.0.9:5000", 600);
    auto keeper = Make("10.0.0.8:5000", 600);
    ASSERT_TRUE(mortal->Add(Room("dies", 1, 4, {{"m", "k"}})));
    ASSERT_TRUE(keeper->Add(Room("lives", 1, 4, {{"m", "k"}})));
    // 1500 ms is two and a half times the 600 ms time-to-live, so an unrenewed record has run out,
    // while the other is renewed about every 20 ms.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < end) {
        keeper->Renew(Now());  // the dead server renews nothing
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(b->Find("dies"));
    // The expired room was the older of the two, so it would have been chosen if the search still
    // knew it.
    EXPECT_EQ(b->ClaimRandom("1.4", {{"m", "k"}}).room, "lives") << "nothing stays listed that cannot be joined";
    ASSERT_EQ(b->List("1.4").size(), 1u);
}

TEST_F(RedisLobbyTest, WithoutRedisCallsFailAsUnavailableAndARestartedRedisGetsTheRecordsBack) {
    ASSERT_TRUE(a->Add(Room("kept", 1, 4, {{"m", "k"}})));
    redis.Kill();
    // Unavailable, not NotFound: the caller must be able to tell a lost lobby from one without a
    // fitting room.
    EXPECT_EQ(b->ClaimRandom("1.4", {{"m", "k"}}).result, ClaimResult::Unavailable);
    EXPECT_FALSE(b->Available());
    EXPECT_FALSE(b->Add(Room("new", 1, 4)));
    // Add returns just false in both cases, so Available has to be asked to learn which it was.
    EXPECT_FALSE(b->Available()) << "a failed add is told apart from a name in use";
    auto changed = Room("kept", 2, 4, {{"m", "k"}});
    // Redis cannot take this now, so the host's lobby has to remember it until a later Renew
    // writes it.
    a->Update(changed);  // made while Redis is away

    ASSERT_TRUE(redis.Restart()) << redis.error();
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The restarted Redis is empty, so the room can reappear only through its host's Renew. The
    // loop repeats it because the first calls may come before the lobby has reconnected.
    while (!b->Find("kept") && std::chrono::steady_clock::now() < end) {
        a->Renew(Now());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    auto back = b->Find("kept");
    ASSERT_TRUE(back) << "the host wrote its room again into the empty Redis";
    EXPECT_EQ(back->players, 2) << "with the change made meanwhile";
    EXPECT_TRUE(b->Available());
    ASSERT_TRUE(b->Add(Room("after", 1, 4)));
    // The order of creation must survive the restart, although the new Redis holds nothing to
    // count on from; otherwise a new room could pass for the oldest.
    EXPECT_GT(b->Find("after")->created, back->created) << "new rooms still come after the old";
}
