#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "tests/scenarios/ludo/LudoDriver.h"
#include "tests/support/TestFiles.h"

using namespace ludo_testing;

namespace {
// A two-player random match on the app's own server, through its bots to the game screen.
void StartAgainstBots(AppHarness& app, int mode) {
    app.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:0"}});
    app.Ok("tap", {{"target", "GameConfigrationController.ChangeGameMode:" + std::to_string(mode)}});
    app.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    // Nothing taps the card away here, unlike in StartBotMatch, so the caller finds the match with
    // its card still open.
    app.Ok("wait", {{"for", {{"screen", "Ludo:Gameplay"}}}, {"timeout", 15}});
}
json Cards(AppHarness& app) { return app.Ok("state", {{"target", "GameSceneCanvas"}})["state"]; }
}  // namespace

TEST(LudoHostScreens, MasterCardTurnsItsPageAndClosingRestoresTime) {
    AppHarness app(Embedded());
    OpenLudo(app);
    StartAgainstBots(app, 1);
    json c = Cards(app);
    EXPECT_EQ(c["master"], true);
    EXPECT_EQ(c["classic"], false);
    EXPECT_EQ(c["masterPage"], 1);
    EXPECT_EQ(c["arrow"], true);
    EXPECT_EQ(c["masterClose"], false);
    EXPECT_EQ(c["timeScale"], 0.0);
    app.Ok("tap", {{"target", "GameSceneCanvas.OnMasterArrow"}});
    c = Cards(app);
    EXPECT_EQ(c["masterPage"], 2);
    EXPECT_EQ(c["arrow"], false);
    EXPECT_EQ(c["masterClose"], true);
    app.Ok("tap", {{"target", "GameSceneCanvas.OnClose"}});
    c = Cards(app);
    EXPECT_EQ(c["master"], false);
    EXPECT_EQ(c["timeScale"], 1.0);
    // Leaving from the match's pause menu asks first, since it forfeits the entry: "Stay" keeps the match.
    app.Ok("tap", {{"target", "GameGUIController.PauseGame"}});
    app.Ok("tap", {{"target", "GameGUIController.LeaveGame:pause"}});
    json d = app.Ok("dialog");
    EXPECT_EQ(d["title"], "Leave Match");
    EXPECT_EQ(d["text"], "You will lose your entry of 100 coins.");
    EXPECT_EQ(d["buttons"], json({"Stay", "Leave"}));
    app.Ok("tap", {{"target", "DialogBox.ButtonClicked:1"}});
    app.Ok("advance", {{"seconds", 0.2}});
    EXPECT_EQ(LudoScreen(app), "Gameplay");
    EXPECT_EQ(Rooms(app)["inRoom"], true);
    // "Leave" returns to the menu, leaves the room and resets the seats.
    app.Ok("tap", {{"target", "GameGUIController.LeaveGame:pause"}});
    app.Ok("tap", {{"target", "DialogBox.ButtonClicked:2"}});
    app.Ok("wait", {{"for", {{"screen", "Ludo:MainMenu"}}}, {"timeout", 3}});
    app.Ok("advance", {{"seconds", 0.2}});
    EXPECT_EQ(Rooms(app)["inRoom"], false);
    EXPECT_EQ(Match(app)["opponentsIDs"], json({"", "", ""}));
    EXPECT_EQ(Match(app)["gameSceneStarted"], false);
    EXPECT_FALSE(app.Ok("find", {{"target", "LudoGame"}})["found"].get<bool>()) << "the game content exists only with its screen";
}

TEST(LudoHostScreens, ConfigurationStakesAndTheChecksBeforeASearch) {
    AppHarness app(Embedded());
    OpenLudo(app);
    app.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:1"}});
    EXPECT_EQ(app.Ok("find", {{"target", "titleText"}})["text"], "Four Players");
    EXPECT_FALSE(app.Ok("find", {{"target", "decreaseBid"}})["interactable"].get<bool>());
    // More taps than there are steps: once the last entry disables the button a tap may fail,
    // which Do tolerates.
    for (int i = 0; i < 10; ++i) app.Do("tap", {{"target", "GameConfigrationController.IncreaseBid"}});
    EXPECT_EQ(app.Ok("find", {{"target", "bidText"}})["text"], "10000") << "the stake stops at the last entry";
    EXPECT_EQ(app.Ok("find", {{"target", "rewardText"}})["text"], "Reward : 20000");
    EXPECT_FALSE(app.Ok("find", {{"target", "increaseBid"}})["interactable"].get<bool>());
    EXPECT_EQ(Match(app)["payoutCoins"], 10000);
    app.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    EXPECT_EQ(app.Ok("dialog")["title"], "Not Enough Coins");
    EXPECT_FALSE(app.Ok("find", {{"target", "matchmakingPanel"}})["active"].get<bool>());
    app.Ok("tap", {{"target", "text:Okay"}});
    app.Ok("net", {{"reachable", false}});
    // With the network off and the stake one step lower, the same play button must answer with the
    // other dialog and still join no room.
    app.Ok("tap", {{"target", "GameConfigrationController.DecreaseBid"}});
    app.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    json d = app.Ok("dialog");
    EXPECT_EQ(d["title"], "Internet");
    EXPECT_EQ(d["text"], "Please check your internet connection");
    EXPECT_EQ(Rooms(app)["inRoom"], false);
}

TEST(LudoHostScreens, BackKeyGoesToTheMenuContentNotTheScreenAndNotPastTheDialog) {
    AppHarness app(Embedded());
    app.Ok("step", {{"frames", 2}});
    // Has to be set before OpenLudo, because the sound setting is expected to take effect as the
    // menu is entered.
    app.Ok("prefs.set", {{"key", "IsSoundEnabled"}, {"type", "string"}, {"value", "False"}});
    OpenLudo(app);
    EXPECT_EQ(engine::AudioListener::volume, 0.0f) << "silent from the menu's enter on";
    EXPECT_EQ(app.Ok("state", {{"target", "ScreenManager"}})["state"]["backHandlers"], 1);
    app.Ok("tap", {{"target", "InitMenuScript.ShowGameConfiguration:0"}});
    for (int i = 0; i < 8; ++i) app.Ok("tap", {{"target", "GameConfigrationController.IncreaseBid"}});
    app.Ok("tap", {{"target", "GameConfigrationController.startGame"}});
    ASSERT_TRUE(app.Ok("dialog")["shown"].get<bool>());
    // The key is pressed three times and something else takes it each time: first the open dialog,
    // then the handler that closes the configuration, and last the menu, which leaves for the Base
    // scene.
    app.Ok("back");
    EXPECT_TRUE(app.Ok("state", {{"target", "InitMenuScript"}})["state"]["configuration"].get<bool>()) << "the dialog keeps the key";
    app.Ok("tap", {{"target", "text:Okay"}});
    app.Ok("back");
    EXPECT_FALSE(app.Ok("state", {{"target", "InitMenuScript"}})["state"]["configuration"].get<bool>()) << "the handler closed the window";
    EXPECT_EQ(LudoScreen(app), "MainMenu");
    // Throws away the events gathered so far, so that an OnGameExit found later comes from this
    // exit.
    app.Ok("events.take");
    app.Ok("back");
    app.Ok("wait", {{"for", {{"scene", "Base"}}}, {"timeout", 10}});
    bool exitLogged = false;
    // Stored first, as a range-for over a member of a temporary answer would read a destroyed
    // object before C++23.
    json events = app.Ok("events.take")["events"];
    for (auto& e : events) exitLogged |= e["name"] == "OnGameExit";
    EXPECT_TRUE(exitLogged) << events.dump();
}

TEST(LudoHostScreens, MasterInfoPanelOpensOnItsFirstPage) {
    AppHarness app(Embedded());
    OpenLudo(app);
    // The second round matters: the panel was closed on page 2 and has to open on page 1 again.
    for (int round = 0; round < 2; ++round) {
        app.Ok("tap", {{"target", "InitMenuScript.ShowMasterInfo"}});
        json p = app.Ok("state", {{"target", "MasterInfoPanel"}})["state"];
        EXPECT_EQ(p["page"], 1);
        EXPECT_EQ(p["arrow"], true);
        EXPECT_EQ(p["close"], false);
        app.Ok("tap", {{"target", "MasterInfoPanel.OnArrowClicked"}});
        p = app.Ok("state", {{"target", "MasterInfoPanel"}})["state"];
        EXPECT_EQ(p["page"], 2);
        EXPECT_EQ(p["close"], true);
        app.Ok("tap", {{"target", "MasterInfoPanel.OnClose"}});
    }
}

TEST(LudoHostScreens, TheLudoMenuOpensTheRedemptionScreenAndItsBackClosesIt) {
    AppHarness app(Embedded());
    OpenLudo(app);
    EXPECT_FALSE(app.Ok("find", {{"target", "redeemselection"}})["active"].get<bool>());
    app.Ok("tap", {{"target", "redeemselection.FirstOpen"}});
    EXPECT_TRUE(app.Ok("find", {{"target", "redeemselection/Coins"}})["active"].get<bool>());
    EXPECT_FALSE(app.Ok("find", {{"target", "redeemselection/Paytm"}})["active"].get<bool>());
    app.Ok("tap", {{"target", "redeemselection/closeButton"}});
    EXPECT_FALSE(app.Ok("find", {{"target", "redeemselection"}})["active"].get<bool>());
    EXPECT_EQ(LudoScreen(app), "MainMenu");

    // The back key closes the open screen the same way, and does not leave Ludo.
    app.Ok("tap", {{"target", "redeemselection.FirstOpen"}});
    app.Ok("back");
    app.Ok("step", {{"frames", 30}});
    EXPECT_FALSE(app.Ok("find", {{"target", "redeemselection"}})["active"].get<bool>());
    EXPECT_EQ(app.Ok("scene")["scene"], "Ludo");
    EXPECT_EQ(LudoScreen(app), "MainMenu");
}

TEST(LudoHostScreens, ABrokenBoardFileIsNamedAndTheSearchNeverStarts) {
    parlor::testing::TempDir dir;
    std::filesystem::copy(std::getenv("PARLOR_TEST_ASSETS"), dir.path() / "assets", std::filesystem::copy_options::recursive);
    auto boardFile = dir.path() / "assets" / "ludo" / "board.json";
    auto board = json::parse(parlor::testing::ReadFile(boardFile));
    board["seats"][2]["homeStretch"][0] = {-2147483647 - 1, 7};
    std::ofstream(boardFile) << board.dump();
    AppHarness::Options o = Embedded();
    o.settings.push_back("assets_dir=\"" + (dir.path() / "assets").string() + "\"");
    AppHarness app(o);
    OpenLudo(app);
    Configure(app, 0);
    json d = app.Ok("dialog");
    EXPECT_EQ(d["title"], "Ludo Unavailable");
    EXPECT_NE(d["text"].get<std::string>().find("seat 2's home stretch cell 0 is off the cross"), std::string::npos) << d;
    EXPECT_FALSE(app.Ok("find", {{"target", "matchmakingPanel"}})["active"].get<bool>());
    app.Ok("advance", {{"seconds", 1}});
    EXPECT_EQ(LudoScreen(app), "MainMenu");
    EXPECT_EQ(Rooms(app)["inRoom"], false);
}
