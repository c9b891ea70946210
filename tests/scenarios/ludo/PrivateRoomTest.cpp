/*
 * Covers private rooms that are reached by an eight-digit code: creating and sharing one, joining
 * one by its code, starting it, losing its owner, and a create that keeps failing. Where a second
 * party is needed, a test client makes the room directly with its stake and mode as properties,
 * while the app goes through its menu and dialogs. Those tests let the client's room exist and the
 * app reach the lobby before the app acts.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/ludo/LudoDriver.h"
#include "tests/support/RoomTesting.h"

using namespace ludo_testing;
using parlor::testing::PumpUntil;
using parlor::testing::TestRoomClient;
using parlor::testing::TestRoomServer;

namespace {
AppHarness::Options On(const TestRoomServer& server) {
    AppHarness::Options o;
    o.settings = {"room_server=" + server.address()};
    return o;
}
// A room for four with the stake under "pc" and the mode by name. An app that joins by code has
// not chosen these itself and is expected to take them from the room.
Online::RoomOptions PrivateRoom(int stake, const std::string& mode = "Master") {
    return {4, {{"pc", stake}, {"mode", mode}}, {"pc"}};
}
// Pass false for openConfiguration when the configuration dialog is still open from an earlier
// call, as after a failed code.
void TypeCode(AppHarness& app, const std::string& code, bool openConfiguration = true) {
    if (openConfiguration) app.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:2"}});
    app.Ok("tap", {{"target", "GameConfigrationController.ShowEnterCode"}});
    // Eight backspaces come first and clear a code left in the field by an earlier attempt, since
    // codes are eight digits long. Without them the new digits would follow the old ones.
    app.Ok("type", {{"target", "codeInput"}, {"text", std::string(8, '\b') + code}});
    app.Ok("tap", {{"target", "EnterPrivateCodeDialogController.JoinByRoomID"}});
}
}  // namespace

TEST(LudoPrivateRoom, CreatorGetsAnEightDigitCodeSharesItAndNeverGetsBots) {
    AppHarness app(Embedded());
    OpenLudo(app);
    // Fixes the digits the room code is drawn from, one integer for each digit in order, which
    // gives 04200719. The code is a string, so its leading zero must survive.
    app.Ok("random.queue", {{"ints", {0, 4, 2, 0, 0, 7, 1, 9}}});
    app.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:2"}});
    EXPECT_EQ(app.Ok("find", {{"target", "playButton"}})["text"], "Create Room");
    EXPECT_EQ(app.Ok("find", {{"target", "titleText"}})["text"], "Private Room");
    app.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    // Shared in the same frame as the request: it waits for the code instead of sharing "Fetching...".
    app.Ok("tap", {{"target", "ControlAvatars.ShareCode"}});
    ASSERT_TRUE(StepUntil(app, [&] { return Match(app)["privateRoomID"] == "04200719"; }, 2));
    app.Ok("advance", {{"seconds", 0.2}});
    json view = app.Ok("state", {{"target", "ControlAvatars"}})["state"];
    EXPECT_EQ(view["roomIDText"], "04200719");
    EXPECT_NE(view["lastShared"].get<std::string>().find("My PRIVATE ROOM CODE is: 04200719\n\nDownload Parlor from: "), std::string::npos);
    EXPECT_EQ(view["cancelButton"], true);
    EXPECT_EQ(view["startInteractable"], false) << "alone, the creator cannot start";
    EXPECT_EQ(Match(app)["type"], 2);
    // In a random match the bots are loaded after 5 s and begin to sit down about 3 s later, so 12
    // s is long enough for one to show up if private rooms got them too.
    app.Ok("advance", {{"seconds", 12}});
    EXPECT_EQ(Match(app)["opponentsIDs"], json({"", "", ""})) << "private rooms never get bots";
    // Cancelling leaves the room 3 s later and hides the panel.
    app.Ok("tap", {{"target", "ControlAvatars.cancelMatching"}});
    app.Ok("advance", {{"seconds", 3.2}});
    EXPECT_EQ(Rooms(app)["inRoom"], false);
    EXPECT_EQ(app.Ok("find", {{"target", "matchmakingPanel"}})["active"], false);
}

TEST(LudoPrivateRoom, JoinByCodeFindsTheStakeAndShortBalanceStaysOut) {
    TestRoomServer server;
    TestRoomClient owner(server.port(), "owner");
    owner.client.CreateRoom("31415926", PrivateRoom(5000));
    ASSERT_TRUE(owner.Pump([&] { return owner.rec.joined == 1; }));
    AppHarness app(On(server));
    OpenLudo(app);
    // The lobby is awaited first, so that the failure panel below answers the unknown code and not
    // an app that is still connecting.
    ASSERT_TRUE(StepUntil(app, [&] { return Rooms(app)["isInLobby"].get<bool>(); }, 3));

    TypeCode(app, "27182818");
    ASSERT_TRUE(StepUntil(app, [&] { return app.Ok("find", {{"target", "failurePanel"}})["active"].get<bool>(); }, 2))
        << "an unknown code shows the failure panel";
    app.Ok("tap", {{"target", "EnterPrivateCodeDialogController.CloseFailure"}});
    app.Ok("tap", {{"target", "EnterPrivateCodeDialogController.Close"}});

    TypeCode(app, "31415926", false);  // 5000 against 2500 coins
    ASSERT_TRUE(StepUntil(app, [&] { return app.Ok("dialog")["shown"].get<bool>(); }, 2));
    EXPECT_EQ(app.Ok("dialog")["title"], "Not Enough Coins");
    // The stake is known although the join was refused, so it was read from the room found by the
    // code before the balance was compared.
    EXPECT_EQ(Match(app)["payoutCoins"], 5000);
    app.Ok("advance", {{"seconds", 0.5}});
    EXPECT_EQ(Rooms(app)["inRoom"], false);
    EXPECT_TRUE(owner.rec.entered.empty());
}

TEST(LudoPrivateRoom, FriendJoinsByCodeTheCreatorStartsAndMasterLeavingSendsOthersOut) {
    TestRoomServer server;
    // Both endings need a fresh owner, room and app, but the server is shared by the two passes.
    // The codes differ so that the second pass cannot meet the first one's room.
    for (bool ownerLeaves : {false, true}) {
        TestRoomClient owner(server.port(), "owner");
        std::string code = ownerLeaves ? "11111111" : "22222222";
        owner.client.CreateRoom(code, PrivateRoom(300, "Quick"));
        ASSERT_TRUE(owner.Pump([&] { return owner.rec.joined == 1; }));
        AppHarness app(On(server));
        OpenLudo(app);
        ASSERT_TRUE(StepUntil(app, [&] { return Rooms(app)["isInLobby"].get<bool>(); }, 3));
        TypeCode(app, code);
        // The owner's own record shows the arrival, so the owner is serviced while the app is
        // stepped.
        ASSERT_TRUE(PumpUntil([&] { return owner.rec.entered.size() == 1; }, {&owner.client}, 5, [&] { app.Ok("step"); }));
        app.Ok("step", {{"frames", 3}});
        json m = Match(app);
        EXPECT_EQ(m["payoutCoins"], 300);
        // The room was made with the mode "Quick", which the app holds as 2. The app never picked
        // a mode here, so the value can only come from the room.
        EXPECT_EQ(m["mode"], 2) << "the room's mode is taken";
        EXPECT_EQ(m["opponentsIDs"][0], "owner");
        EXPECT_EQ(app.Ok("find", {{"target", "matchmakingPanel"}})["active"], true);
        EXPECT_EQ(app.Ok("state", {{"target", "ControlAvatars"}})["state"]["backButton"], false);
        if (ownerLeaves) {
            owner.client.LeaveRoom();
            // The owner's departure is confirmed first, so the window awaited next is the app's
            // answer to losing its master.
            ASSERT_TRUE(PumpUntil([&] { return owner.rec.left == 1; }, {&owner.client}));
            ASSERT_TRUE(StepUntil(app, [&] { return app.Ok("find", {{"target", "joinFailedWindow"}})["active"].get<bool>(); }, 3));
            app.Ok("advance", {{"seconds", 0.3}});
            EXPECT_EQ(Rooms(app)["inRoom"], false) << "the others leave too";
        } else {
            // Event 171 from the owner starts the match. The app is only a member here, so it goes
            // to the game screen on this event and not by a tap of its own.
            owner.client.RaiseEvent(171, nullptr);
            owner.client.Service();
            app.Ok("wait", {{"for", {{"screen", "Ludo:Gameplay"}}}, {"timeout", 2}});
            EXPECT_EQ(app.Ok("state", {{"target", "GameSceneCanvas"}})["state"]["rapid"], true);
            owner.client.RaiseEvent(171, nullptr);
            owner.client.Service();
            app.Ok("advance", {{"seconds", 0.5}});
            EXPECT_EQ(LudoScreen(app), "Gameplay") << "a second start changes nothing";
        }
    }
}

TEST(LudoPrivateRoom, CreateThatKeepsFailingEndsWithServerUnavailable) {
    TestRoomServer server;
    TestRoomClient squatter(server.port(), "squatter");
    squatter.client.CreateRoom("55555555", PrivateRoom(100));
    ASSERT_TRUE(squatter.Pump([&] { return squatter.rec.joined == 1; }));
    AppHarness app(On(server));
    OpenLudo(app);
    ASSERT_TRUE(StepUntil(app, [&] { return Rooms(app)["isInLobby"].get<bool>(); }, 3));
    // A code uses eight integers, so the queue holds 4000 codes that all read 55555555, the name
    // the squatter's room already has. The number is large so that the retries do not run out of
    // clashing codes and succeed with a random one.
    app.Ok("random.queue", {{"ints", std::vector<int>(8 * 4000, 5)}});  // every new code clashes
    app.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:2"}});
    app.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    app.Ok("advance", {{"seconds", 2}});
    EXPECT_FALSE(app.Ok("dialog")["shown"].get<bool>()) << "a failed create is retried with a new code";
    // No dialog may show in the first 2 s, and it has to appear within 12 s more, so the retries
    // are checked to last a while and also to end.
    app.Ok("wait", {{"for", {{"dialog", true}}}, {"timeout", 12}});
    json d = app.Ok("dialog");
    EXPECT_EQ(d["title"], "Server Unavailable");
    EXPECT_EQ(d["text"], "Too many players online. Please try again in some time!");
    // Cancelling a search leaves the room 3 s later, so the panel and the room are checked only
    // after 3.5 s.
    app.Ok("advance", {{"seconds", 3.5}});
    EXPECT_EQ(app.Ok("find", {{"target", "matchmakingPanel"}})["active"], false) << "the search was cancelled";
    EXPECT_EQ(Rooms(app)["inRoom"], false);
}
