/*
 * Follows the pause status, event 180 with a "status;seat" payload, in both directions between an
 * app and a test client. The app is first paused and resumed before and during the match, and the
 * client's record shows what was sent. Then the client raises the event itself, and the app's log
 * and its ignoredEvents counter show what was accepted.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/ludo/PeerMatch.h"

using namespace ludo_testing;
using parlor::testing::PumpUntil;
using parlor::testing::TestRoomClient;
using parlor::testing::TestRoomServer;

namespace {
// Payloads of event 180 in order of arrival. One that is not a string is written out as JSON, so a
// wrong type shows up as a mismatch in the comparison instead of throwing.
std::vector<std::string> StatusEvents(const TestRoomClient& peer) {
    std::vector<std::string> out;
    for (auto& e : peer.rec.events)
        if (e.code == 180) out.push_back(e.data.is_string() ? e.data.get<std::string>() : e.data.dump());
    return out;
}
}  // namespace

TEST(LudoPlayerStatus, PauseAndResumeTellTheOthersDuringAMatchOnlyAndOnlyTheirOwnStatusCounts) {
    TestRoomServer server;
    AppHarness::Options o;
    o.settings = {"room_server=" + server.address()};
    AppHarness app(o);
    OpenLudo(app);
    TestRoomClient peer(server.port(), "peer");
    MeetPeer(app, peer);
    // Still matchmaking: nothing to tell.
    EXPECT_EQ(app.Ok("app.pause", {{"paused", true}})["paused"], true);
    app.Ok("app.pause", {{"paused", false}});
    BeginMatchWithPeer(app, peer);
    EXPECT_TRUE(StatusEvents(peer).empty());

    json gui = Gui(app);
    // Two players hold indices 0 and 1, so subtracting from 1 gives the other seat: 0 becomes 1
    // and 1 becomes 0.
    int mine = gui["myIndex"], theirs = 1 - mine;
    app.Ok("app.pause", {{"paused", true}});
    app.Ok("app.pause", {{"paused", true}});  // no change, nothing sent
    app.Ok("app.pause", {{"paused", false}});
    ASSERT_TRUE(PumpUntil([&] { return StatusEvents(peer).size() >= 2; }, {&peer.client}, 5, [&] { app.Ok("step"); }));
    // The wait above ends at two events, which does not rule out a third from the repeated pause.
    // More time and one more service let it arrive before the exact comparison.
    app.Ok("advance", {{"seconds", 0.3}});
    peer.client.Service();
    EXPECT_EQ(StatusEvents(peer), (std::vector<std::string>{"True;" + std::to_string(mine), "False;" + std::to_string(mine)}));

    // The other side: a status is logged when it is the sender's own; anything else is ignored.
    app.Ok("log.take");
    peer.client.RaiseEvent(180, "True;" + std::to_string(theirs));
    app.Ok("wait", {{"for", {{"log", "Player status from peer: True;" + std::to_string(theirs)}}}, {"timeout", 2}});
    // Read after the valid status was logged, so the difference at the end comes from the three
    // payloads below.
    int ignored = Gui(app)["ignoredEvents"];
    // The three cases are a valid status for a seat that is not the sender's, an unknown status
    // word with the right seat, and a status without a seat. Each one has to raise the counter by
    // one.
    for (const std::string& forged : std::vector<std::string>{"True;" + std::to_string(mine), "Maybe;" + std::to_string(theirs), "True"}) peer.client.RaiseEvent(180, forged);
    app.Ok("wait", {{"for", {{"log", "Ignored match event 180 from peer: the payload is not status;seat"}}}, {"timeout", 2}});
    // The log wait can end before the last of the three events is handled, so some more time
    // passes before the counter is compared.
    app.Ok("advance", {{"seconds", 0.3}});
    EXPECT_EQ(Gui(app)["ignoredEvents"], ignored + 3);
}
