/*
 * Brings an app and a room client driven by the test into one two-player match. MeetPeer has to
 * come first, then BeginMatchWithPeer takes both through the start. The waits service the peer and
 * step the app in turn, so both sides make progress.
 */
#include "tests/scenarios/ludo/PeerMatch.h"

#include <gtest/gtest.h>

namespace ludo_testing {

using parlor::testing::PumpUntil;

json Gui(AppHarness& app) { return app.Ok("state", {{"target", "GameGUIController"}})["state"]; }

void MeetPeer(AppHarness& app, parlor::testing::TestRoomClient& peer) {
    Configure(app, 0);
    // The app must already be in its room when the peer searches, so that the peer finds that room
    // and joins as the second player.
    ASSERT_TRUE(StepUntil(app, [&] { return Rooms(app)["inRoom"].get<bool>(); }, 3));
    // Set before joining, so the name and avatar are there when the app first sees the peer.
    peer.client.SetLocalPlayerProperties({{"name", "Pia"}, {"avatar", "Avatar_2"}, {"player_id", peer.client.NickName()}});
    peer.client.JoinRandomRoom({{"m", "ClassicTwoPlayer100"}});
    ASSERT_TRUE(PumpUntil([&] { return peer.rec.joined == 1; }, {&peer.client}, 5, [&] { app.Ok("step"); }));
}

void BeginMatchWithPeer(AppHarness& app, parlor::testing::TestRoomClient& peer) {
    app.Ok("wait", {{"for", {{"screen", "Ludo:Gameplay"}}}, {"timeout", 4}});
    app.Ok("tap", {{"target", "classicClose"}});  // the rules card holds the game still
    peer.client.RaiseEvent(179, 0);
    // A state without the AllPlayersReady key counts as not ready, so the loop keeps going instead
    // of failing.
    ASSERT_TRUE(PumpUntil([&] { return Gui(app).value("AllPlayersReady", false); }, {&peer.client}, 5, [&] { app.Ok("step"); }));
}

}  // namespace ludo_testing
