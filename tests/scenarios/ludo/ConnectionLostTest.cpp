#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "online/room/RoomNetwork.h"
#include "games/ludo/rooms/OnlineRoomManager.h"
#include "tests/scenarios/ludo/LudoDriver.h"
#include "tests/support/RoomTesting.h"

using namespace ludo_testing;
using parlor::testing::TestRoomServer;

namespace {
json Window(AppHarness& app) { return app.Ok("state", {{"target", "ConnectionLostWindow"}})["state"]; }

// Steps frames until `done` holds or `seconds` of real time have passed (the network needs real time).
bool StepUntilReal(AppHarness& app, const std::function<bool()>& done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        app.Ok("step");
    }
    // One last look, because the final step may have brought the state about just as time ran out.
    return done();
}

AppHarness::Options On(const TestRoomServer& server) {
    AppHarness::Options o;
    o.settings = {"room_server=" + server.address()};
    return o;
}
}  // namespace

TEST(LudoConnectionLost, AServerGoneForGoodShowsTheWindowAndItsOkayLeadsBackToTheMenu) {
    auto server = std::make_unique<TestRoomServer>();
    AppHarness app(On(*server));
    OpenLudo(app);
    EXPECT_EQ(Window(app)["shown"], false);
    Configure(app, 0);
    ASSERT_TRUE(StepUntilReal(app, [&] { return Rooms(app)["inRoom"].get<bool>(); }, 3));

    server.reset();
    ASSERT_TRUE(StepUntilReal(app, [&] { return Window(app)["okay"].get<bool>(); }, 5)) << "the one reconnect try fails at once";
    json w = Window(app);
    EXPECT_EQ(w["title"], "Connection Lost");
    EXPECT_EQ(w["message"], "Please check your internet connection");
    EXPECT_EQ(Rooms(app)["inRoom"], false);
    // The window covers the matchmaking view: its buttons cannot be reached.
    EXPECT_FALSE(app.Do("tap", {{"target", "ControlAvatars.OnBackButton"}})["ok"].get<bool>());

    app.Ok("tap", {{"target", "ConnectionLostWindow.OnOkay"}});
    EXPECT_EQ(Window(app)["shown"], false);
    EXPECT_EQ(app.Ok("find", {{"target", "matchmakingPanel"}})["active"], false);
    EXPECT_EQ(LudoScreen(app), "MainMenu");
    json m = Match(app);
    EXPECT_EQ(m["currentPlayersCount"], 0);
    EXPECT_EQ(m["roomOwner"], false);
    app.Ok("advance", {{"seconds", 1}});
    EXPECT_EQ(Window(app)["shown"], false) << "no new try until the player searches again";

    // The next search tries afresh; with no server answering, nothing was lost: it is unavailable.
    Configure(app, 0);
    app.Ok("advance", {{"seconds", 5.2}});
    EXPECT_EQ(Window(app)["shown"], false);
    EXPECT_EQ(app.Ok("dialog")["title"], "Server Unavailable");
}

TEST(LudoConnectionLost, NoServerAnsweringEndsEitherSearchWithServerUnavailableAfterFiveSeconds) {
    // An address with nothing behind it: a port just bound and let go.
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    AppHarness::Options o;
    o.settings = {"room_server=127.0.0.1:" + std::to_string(ntohs(a.sin_port))};
    AppHarness app(o);
    OpenLudo(app);
    for (int entry : {0, 2}) {
        Configure(app, entry);
        app.Ok("advance", {{"seconds", 4.5}});
        EXPECT_FALSE(app.Ok("dialog")["shown"].get<bool>()) << entry << ": the search waits its 5 s";
        app.Ok("advance", {{"seconds", 0.7}});
        json d = app.Ok("dialog");
        EXPECT_EQ(d["title"], "Server Unavailable") << entry;
        EXPECT_EQ(d["text"], "Too many players online. Please try again in some time!");
        EXPECT_EQ(Window(app)["shown"], false) << entry << ": no link was up, so none was lost";
        app.Ok("tap", {{"target", "text:Okay"}});
        app.Ok("advance", {{"seconds", 3.2}});  // the search is cancelled as a person's cancel is
        EXPECT_EQ(app.Ok("find", {{"target", "matchmakingPanel"}})["active"], false) << entry;
        app.Ok("back");
    }
}

TEST(LudoConnectionLost, ADroppedLinkRejoinsItsSeatAndTheWindowGoesAway) {
    TestRoomServer server;
    AppHarness app(On(server));
    OpenLudo(app);
    Configure(app, 0);
    ASSERT_TRUE(StepUntilReal(app, [&] { return Rooms(app)["inRoom"].get<bool>(); }, 3));
    // Being in a room again is not enough, as a new room would pass that too, so the name is kept
    // for comparison.
    std::string room = Rooms(app)["roomname"];

    // The link goes the way a network failure takes it; the client reports it as it would.
    Online::RoomNetwork::Client().DropConnection();
    OnlineRoomManager::Instance->OnDisconnected("connection lost");
    // Read before another frame is stepped, as the rejoin to a local server may be over within a
    // few frames.
    json w = Window(app);
    EXPECT_EQ(w["shown"], true);
    EXPECT_EQ(w["message"], "Reconnecting...");
    EXPECT_EQ(w["okay"], false) << "nothing to press while it reconnects";

    ASSERT_TRUE(StepUntilReal(app, [&] { return !Window(app)["shown"].get<bool>(); }, 5));
    json r = Rooms(app);
    EXPECT_EQ(r["inRoom"], true);
    EXPECT_EQ(r["roomname"], room) << "the same seat in the same room";
    EXPECT_EQ(r["isInLobby"], true);
}

TEST(LudoConnectionLost, AReconnectThatNeverAnswersIsGivenUpAfterTenSeconds) {
    auto server = std::make_unique<TestRoomServer>();
    // Saved now, since the server object is gone when the port is bound again.
    std::uint16_t port = server->port();
    AppHarness app(On(*server));
    OpenLudo(app);
    Configure(app, 0);
    ASSERT_TRUE(StepUntilReal(app, [&] { return Rooms(app)["inRoom"].get<bool>(); }, 3));
    Online::RoomNetwork::Client().DropConnection();
    // Where the server was, a socket that takes every datagram and answers none: a dead link.
    server.reset();
    int hole = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The socket must hold the port: with nobody there the try fails at once, as in the first
    // test, and the time limit is not reached.
    ASSERT_EQ(bind(hole, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    OnlineRoomManager::Instance->OnDisconnected("connection lost");
    // 9.5 seconds stay under the limit of ten, and the 0.6 that follow make 10.1, just past it.
    app.Ok("advance", {{"seconds", 9.5}});
    EXPECT_EQ(Window(app)["message"], "Reconnecting...");
    app.Ok("advance", {{"seconds", 0.6}});
    json w = Window(app);
    EXPECT_EQ(w["message"], "Please check your internet connection");
    EXPECT_EQ(w["okay"], true);
    EXPECT_EQ(Rooms(app)["isInLobby"], false);
    close(hole);
}
