/*
 * Checks the player info window and the friend invitation dialog during a live two-player match.
 * Each test has its own server, connects an app and a client called "peer", and runs MeetPeer and
 * BeginMatchWithPeer before it touches a dialog. The peer raises event 177 to invite, and the
 * results are read back from the controller's state.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/ludo/PeerMatch.h"

using namespace ludo_testing;
using parlor::testing::TestRoomClient;
using parlor::testing::TestRoomServer;

namespace {
json Info(AppHarness& app) { return app.Ok("state", {{"target", "PlayerInfoController"}})["state"]; }
AppHarness::Options On(const TestRoomServer& server) {
    AppHarness::Options o;
    o.settings = {"room_server=" + server.address()};
    return o;
}
// Steps the app and services the peer until the dialog is open, and returns false if that does not
// happen within the limit of 3, so callers assert the result.
bool Invited(AppHarness& app, TestRoomClient& peer) {
    return parlor::testing::PumpUntil([&] { return Info(app)["invitiationDialog"].get<bool>(); }, {&peer.client}, 3, [&] { app.Ok("step"); });
}
// The visual seat where this client draws the player `id`.
int VisualOf(const json& gui, const std::string& id) {
    for (auto& s : gui["seats"])
        if (s["id"] == id) return s["visual"];
    // No seat holds this ID. The caller's check for a value above 0 rejects this -1 as well as 0,
    // the bottom seat.
    return -1;
}
}  // namespace

TEST(LudoPlayerInfo, ASeatsAvatarOpensThatPlayersInfoAndAnEmptySeatOpensNothing) {
    TestRoomServer server;
    AppHarness app(On(server));
    OpenLudo(app);
    TestRoomClient peer(server.port(), "peer");
    MeetPeer(app, peer);
    BeginMatchWithPeer(app, peer);
    int v = VisualOf(Gui(app), "peer");
    ASSERT_GT(v, 0) << "the opponent sits away from the bottom";
    // The tap takes a visual seat, not a player ID or a game index, which is why the peer's ID
    // went through VisualOf first.
    app.Ok("tap", {{"target", "PlayerInfoController.ShowPlayerInfo:" + std::to_string(v)}});
    json info = Info(app);
    EXPECT_EQ(info["PlayerInfoWindow"], true);
    EXPECT_EQ(info["infoName"], "Pia");
    EXPECT_EQ(app.Ok("find", {{"target", "infoAvatar"}})["sprite"], "Avatar_2");
    app.Ok("tap", {{"target", "PlayerInfoController.ClosePlayerInfo"}});
    EXPECT_EQ(Info(app)["PlayerInfoWindow"], false);

    // Two players sit on the diagonal: the seats beside them are hidden and take no tap.
    EXPECT_FALSE(app.Do("tap", {{"target", "PlayerInfoController.ShowPlayerInfo:1"}})["ok"].get<bool>());
    EXPECT_EQ(Info(app)["PlayerInfoWindow"], false);
}

TEST(LudoPlayerInfo, AFriendInvitationNamesItsSenderByItsSeatAndGoesWhenTheSenderLeaves) {
    TestRoomServer server;
    AppHarness app(On(server));
    OpenLudo(app);
    TestRoomClient peer(server.port(), "peer");
    MeetPeer(app, peer);
    BeginMatchWithPeer(app, peer);

    // The payload's claim is not shown: the dialog names the stamped sender's seat.
    peer.client.RaiseEvent(177, "Someone Else");
    ASSERT_TRUE(Invited(app, peer));
    json info = Info(app);
    EXPECT_EQ(info["invitationText"], "Pia wants to be your friend");
    EXPECT_EQ(info["invitiationDialog"], true);
    EXPECT_EQ(info["invitationID"], "peer");
    app.Ok("tap", {{"target", "PlayerInfoController.AcceptInvitation"}});
    info = Info(app);
    EXPECT_EQ(info["invitiationDialog"], false);
    EXPECT_EQ(info["addedFriendWindow"], true);
    EXPECT_EQ(info["addedFriendText"], "Pia is now your friend");
    EXPECT_EQ(info["invitationID"], "");
    // Closed here so that the addedFriendWindow check after the declined invitation below cannot
    // pick up the window left by this acceptance.
    app.Ok("tap", {{"target", "PlayerInfoController.CloseAddedFriend"}});

    // An invitation without a payload opens the dialog just like the one with a text, since the
    // name comes from the sender's seat.
    peer.client.RaiseEvent(177, nullptr);
    ASSERT_TRUE(Invited(app, peer));
    app.Ok("tap", {{"target", "PlayerInfoController.DeclineInvitation"}});
    EXPECT_EQ(Info(app)["addedFriendWindow"], false);

    peer.client.RaiseEvent(177, nullptr);
    ASSERT_TRUE(Invited(app, peer));
    peer.client.LeaveRoom();
    // The result is not asserted here. The pump only gives the departure time to reach the app,
    // and the state read after it decides.
    parlor::testing::PumpUntil([&] { return !Info(app)["invitiationDialog"].get<bool>(); }, {&peer.client}, 3, [&] { app.Ok("step"); });
    info = Info(app);
    EXPECT_EQ(info["invitiationDialog"], false) << "the invitation goes with its sender";
    EXPECT_EQ(info["invitationID"], "");
}
