/*
 * Walks the shell's menu flows the way a player would: first start, exit dialog, settings,
 * credits, free coins, and the way into a game and home again. Taps and the back key drive the
 * app, `wait` and `advance` move its clock, and the results are read from screens, prefs and
 * object states. Most of the flows begin with PastFirstStart, since the welcome panel and the
 * promotion would otherwise lie in the way. Scenes are registered by name in a static registry, so
 * the tests that need a particular one set it up themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Build.h"
#include "games/snakes_ladder/SnakesLadderScene.h"
#include "shell/base/ContentManager.h"
#include "tests/support/AppHarness.h"

using parlor::testing::AppHarness;
using nlohmann::json;

namespace {
bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

json Screens(AppHarness& app) { return app.Ok("screens")["screens"]; }

// Past the first start's welcome panel and daily-rewards promotion, back on the menu.
void PastFirstStart(AppHarness& app) {
    // The welcome panel has to be up before its close button can be tapped.
    app.Ok("step", {{"frames", 2}});
    app.Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
    // The promotion comes by itself after a delay, so it is waited for and then left with the back
    // key.
    app.Ok("wait", {{"for", {{"screen", "DailyRewards"}}}, {"timeout", 2}});
    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "BaseMenu"}}}, {"timeout", 1}});
}

// A stand-in game scene so the menu's way out and back can be walked.
void RegisterTestGame() {
    // Registered under the real game's name, so the menu's own button leads to it.
    engine::SceneManager::Register("Snakes_Ladder", [] {
        auto canvas = engine::ui::CanvasRoot("GameCanvas", 0);
        engine::ui::Btn(canvas, "home", "TestGame.Home", [] {
            // The content manager is looked up at the time of the tap, not when the scene is
            // built, and the tap does nothing if there is none.
            if (auto* cm = Project::Scripts::Base::ContentManager::Instance.get()) cm->LoadBaseScene();
        }).Caption("Home");
    });
}
}  // namespace

TEST(ShellFlows, FirstStartShowsWelcomeThenDailyRewardsOncePerProcess) {
    AppHarness app;
    app.Ok("step", {{"frames", 2}});
    EXPECT_EQ(Screens(app)["Base"], "BaseMenu");
    EXPECT_TRUE(app.Ok("find", {{"target", "welcomeOffer"}})["active"].get<bool>());
    EXPECT_EQ(app.Ok("prefs.get", {{"key", "LaunchCount"}})["value"], 1);
    // The promotion is not due yet after 0.9 seconds; the wait below gives it one more second to
    // appear.
    app.Ok("advance", {{"seconds", 0.9}});
    EXPECT_EQ(Screens(app)["Base"], "BaseMenu");
    app.Ok("wait", {{"for", {{"screen", "DailyRewards"}}}, {"timeout", 1}});
    // The welcome panel was left open until now, which shows that the promotion does not depend on
    // closing it.
    app.Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "BaseMenu"}}}, {"timeout", 1}});
    app.Ok("advance", {{"seconds", 2}});
    EXPECT_EQ(Screens(app)["Base"], "BaseMenu") << "the promotion is shown once per process";

    // The argument is the gap in hours. One hour is less than a whole day, so neither the welcome
    // panel nor the promotion may return.
    app.Relaunch(1);
    app.Ok("step", {{"frames", 2}});
    EXPECT_FALSE(app.Ok("find", {{"target", "welcomeOffer"}})["active"].get<bool>());
    app.Ok("advance", {{"seconds", 2}});
    EXPECT_EQ(Screens(app)["Base"], "BaseMenu") << "a second launch one hour later shows no promotion";
}

TEST(ShellFlows, PromotionAfterALaunchGapOfOneWholeDay) {
    struct Case {
        double hours;
        bool promoted;
    } cases[] = {{10, false}, {30, true}, {50, false}};
    // The gap counts in whole days and must be exactly one: 10 hours give 0, 30 hours give 1, and
    // 50 hours give 2, which is too many.
    for (auto& c : cases) {
        AppHarness app;
        app.Ok("step", {{"frames", 2}});
        app.Relaunch(c.hours);
        // 1.5 seconds lie past the delay of the promotion, so a menu still showing means that none
        // is coming.
        app.Ok("advance", {{"seconds", 1.5}});
        EXPECT_EQ(Screens(app)["Base"], c.promoted ? "DailyRewards" : "BaseMenu") << c.hours << " hours";
    }
}

TEST(ShellFlows, BackKeyAsksToExitAndIsIgnoredUnderDialogAndSettings) {
    AppHarness app;
    PastFirstStart(app);
    // With nothing over the menu the back key asks before leaving.
    app.Ok("back");
    json d = app.Ok("dialog");
    EXPECT_TRUE(d["shown"].get<bool>());
    EXPECT_EQ(d["title"], "Exit");
    EXPECT_EQ(d["text"], "Are you sure you want to exit the game?");
    EXPECT_EQ(d["buttons"], json::array({"No", "Yes"}));
    app.Ok("back");
    EXPECT_TRUE(app.Ok("dialog")["shown"].get<bool>()) << "back does nothing while the dialog box is shown";
    app.Ok("tap", {{"target", "dialogBox/text:No"}});
    EXPECT_FALSE(app.Ok("dialog")["shown"].get<bool>());

    // The settings panel lies over the menu without being a screen of its own, so its state is
    // read and not the screen name.
    app.Ok("tap", {{"target", "BaseMenuController.OnSettingsClick"}});
    EXPECT_TRUE(app.Ok("state", {{"target", "SettingsScreen"}})["state"]["shown"].get<bool>());
    app.Ok("back");
    EXPECT_FALSE(app.Ok("dialog")["shown"].get<bool>()) << "back on the settings panel only closes it";
    EXPECT_FALSE(app.Ok("state", {{"target", "SettingsScreen"}})["state"]["shown"].get<bool>());

    // Both layers are closed by now, so this press gets the exit dialog again.
    app.Ok("back");
    app.Ok("tap", {{"target", "dialogBox/text:Yes"}});
    // A quit may be noted by the driver or by the application, and either will do.
    EXPECT_TRUE(app.driver().quitRequested() || engine::Application::quitRequested);
}

TEST(ShellFlows, SoundAndMusicSwitchesAreStoredAndApplied) {
    AppHarness app;
    PastFirstStart(app);
    app.Ok("tap", {{"target", "BaseMenuController.OnSettingsClick"}});
    app.Ok("step");
    app.Ok("tap", {{"target", "SettingsScreen.OnSoundToggle"}});
    // The switch is stored as the text "True" or "False", not as a number or a bool.
    EXPECT_EQ(app.Ok("prefs.get", {{"key", "IsSoundEnabled"}})["value"], "False");
    json audio = app.Ok("state", {{"target", "AudioManager"}})["state"];
    EXPECT_TRUE(audio["sfxMuted"].get<bool>());
    // The two switches are separate: muting the effects must leave the music playing.
    EXPECT_FALSE(audio["musicMuted"].get<bool>());
    EXPECT_EQ(app.Ok("find", {{"target", "soundToggle"}})["sprite"], "toggle/off");
    app.Ok("tap", {{"target", "SettingsScreen.OnMusicToggle"}});
    EXPECT_TRUE(app.Ok("state", {{"target", "AudioManager"}})["state"]["musicMuted"].get<bool>());
    // The second tap turns the sound on again and must undo both the stored value and the mute.
    app.Ok("tap", {{"target", "SettingsScreen.OnSoundToggle"}});
    EXPECT_EQ(app.Ok("prefs.get", {{"key", "IsSoundEnabled"}})["value"], "True");
    EXPECT_FALSE(app.Ok("state", {{"target", "AudioManager"}})["state"]["sfxMuted"].get<bool>());
}

TEST(ShellFlows, SwitchesShowTheStoredSoundStateHoweverItWasChanged) {
    // Sound switched off before this launch, or by the pause panel of a match.
    struct Case {
        const char* how;
        std::function<void(AppHarness&)> switchOff;
    } cases[] = {
        {"before a restart",
         [](AppHarness& app) {
             // Written in the form that the switch itself stores, then picked up by the relaunch.
             app.Ok("prefs.set", {{"key", "IsSoundEnabled"}, {"type", "string"}, {"value", "False"}});
             app.Relaunch(1);
             app.Ok("step", {{"frames", 2}});
         }},
        {"on the pause panel",
         [](AppHarness& app) {
             engine::SceneManager::Register("Snakes_Ladder", &BuildSnakesLadderScene);
             app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
             app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:MainMenu"}}}, {"timeout", 10}});
             app.Ok("tap", {{"target", "MainMenu.ClassicModeClicked"}});
             app.Ok("tap", {{"target", "ModeSelScreen.OnNormalMode"}});
             app.Ok("tap", {{"target", "Selection.DefaultStart"}});
             app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:GamePlay"}}}, {"timeout", 2}});
             // During a match the back key opens the pause panel, which has its own sound switch.
             app.Ok("back");
             app.Ok("tap", {{"target", "PauseScreen.ToggleSound"}});
             app.Ok("tap", {{"target", "PauseScreen.OnBack"}});
             app.Ok("wait", {{"for", {{"screen", "Snakes_Ladder:MainMenu"}}}, {"timeout", 7}});
             // On the game's menu the back key leaves the game, and the base scene is loaded anew.
             app.Ok("back");
             app.Ok("wait", {{"for", {{"scene", "Base"}}}, {"timeout", 5}});
             app.Ok("step", {{"frames", 3}});
         }},
    };
    for (auto& c : cases) {
        AppHarness app;
        PastFirstStart(app);
        c.switchOff(app);
        // Makes sure that the sound really went off by this route; otherwise the switch checked
        // below would prove nothing.
        ASSERT_EQ(app.Ok("prefs.get", {{"key", "IsSoundEnabled"}})["value"], "False") << c.how;
        app.Ok("tap", {{"target", "BaseMenuController.OnSettingsClick"}});
        EXPECT_EQ(app.Ok("find", {{"target", "soundToggle"}})["sprite"], "toggle/off") << c.how;
        // The music was not touched, so a switch that merely copied the sound state would fail
        // here.
        EXPECT_EQ(app.Ok("find", {{"target", "musicToggle"}})["sprite"], "toggle/on") << c.how;
    }
}

TEST(ShellFlows, CreditsScrollFromTopToEndAndBackReturnsToTheMenu) {
    AppHarness app;
    PastFirstStart(app);
    app.Ok("tap", {{"target", "BaseMenuController.OnSettingsClick"}});
    app.Ok("tap", {{"target", "SettingsScreen.OnCreditsClicked"}});
    EXPECT_FALSE(app.Ok("state", {{"target", "SettingsScreen"}})["state"]["shown"].get<bool>()) << "its card would cover the credits";
    app.Ok("wait", {{"for", {{"screen", "Credit"}}}, {"timeout", 1}});
    // The heading may stand as a text of its own or open the long credits text.
    EXPECT_TRUE(Has(app.Texts(), "CREDITS") || app.Ok("find", {{"target", "creditText"}})["text"].get<std::string>().rfind("CREDITS", 0) == 0);
    app.Ok("advance", {{"seconds", 8}});
    // The position runs down to 0 at the end of the credits. After 8 seconds it should be near the
    // middle, and the limits of 0.4 and 0.6 leave room for the screen change before it.
    double mid = app.Ok("state", {{"target", "ScrollRect"}})["state"]["y"].get<double>();
    EXPECT_GT(mid, 0.4);
    EXPECT_LT(mid, 0.6);
    app.Ok("advance", {{"seconds", 8}});
    // After 16 seconds the scroll has arrived and rests at exactly 0.
    EXPECT_DOUBLE_EQ(app.Ok("state", {{"target", "ScrollRect"}})["state"]["y"].get<double>(), 0.0);
    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "BaseMenu"}}}, {"timeout", 1}});

    // Their own back button is uncovered and leads to the menu as well.
    app.Ok("tap", {{"target", "BaseMenuController.OnSettingsClick"}});
    app.Ok("tap", {{"target", "SettingsScreen.OnCreditsClicked"}});
    app.Ok("wait", {{"for", {{"screen", "Credit"}}}, {"timeout", 1}});
    app.Ok("tap", {{"target", "Credit.OnBack"}});
    app.Ok("wait", {{"for", {{"screen", "BaseMenu"}}}, {"timeout", 1}});
}

TEST(ShellFlows, FreeCoinsVideoAddsAHundredAndOfflineShowsNetworkLost) {
    AppHarness app;
    PastFirstStart(app);
    // Sets up an ad that is available, pays its reward and lasts two seconds.
    app.Ok("ads", {{"fill", true}, {"reward", true}, {"seconds", 2}});
    app.Ok("advance", {{"seconds", 5}});  // let the ad load
    app.Ok("tap", {{"target", "BaseMenuController.OnFreeCoinsClicked"}});
    // Four seconds cover the two-second video and the payout after it.
    app.Ok("advance", {{"seconds", 4}});
    // The hundred for the video brings the balance to 2600, and the label on the menu has to
    // follow the stored value.
    EXPECT_EQ(app.Ok("state", {{"target", "PlayerData"}})["state"]["Coins"], 2600);
    EXPECT_EQ(app.Ok("find", {{"target", "coinsText"}})["text"], "2600");

    app.Ok("net", {{"reachable", false}});
    // Both buttons need the network, so each must answer with the same dialog and not start its
    // own flow.
    for (const char* button : {"BaseMenuController.OnFreeCoinsClicked", "BaseMenuController.OnSpinWheelClicked"}) {
        app.Ok("tap", {{"target", button}});
        json d = app.Ok("dialog");
        EXPECT_EQ(d["title"], "Network Lost") << button;
        EXPECT_EQ(d["text"], "Please check your internet connection");
        EXPECT_EQ(d["buttons"], json::array({"Okay"}));
        // Closed before the next round, as an open dialog would cover the other button.
        app.Ok("tap", {{"target", "dialogBox/text:Okay"}});
    }
    // The failed offline attempts must not have paid anything.
    EXPECT_EQ(app.Ok("state", {{"target", "PlayerData"}})["state"]["Coins"], 2600);
}

TEST(ShellFlows, LoadingAGameExitsTheBaseAndComingHomeTwiceKeepsOneOfEachSingleton) {
    AppHarness app;
    RegisterTestGame();
    PastFirstStart(app);
    // Empties the log, so that the log wait further down is met by this load.
    app.Ok("log.take");
    app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
    // Read with no frame in between: the loading screen must be up as soon as the tap is handled.
    EXPECT_TRUE(app.Ok("state", {{"target", "LoadingScreen"}})["state"]["shown"].get<bool>());
    app.Ok("step", {{"frames", 2}});
    EXPECT_EQ(Screens(app)["Base"], "Gameplay") << "the base is left before the game scene activates";
    EXPECT_EQ(app.Ok("scene")["scene"], "Base");
    app.Ok("wait", {{"for", {{"scene", "Snakes_Ladder"}}}, {"timeout", 3}});
    app.Ok("wait", {{"for", {{"log", "Allow Scene Activation : "}}}, {"timeout", 1}});
    app.Ok("step", {{"frames", 3}});
    EXPECT_FALSE(app.Ok("state", {{"target", "LoadingScreen"}})["state"]["shown"].get<bool>());

    // Two trips, because a singleton doubled by a reload of the base scene would show from the
    // first return on and pile up with the second.
    for (int trip = 0; trip < 2; ++trip) {
        app.Ok("tap", {{"target", "TestGame.Home"}});
        // The short limit of 0.2 seconds proves that the menu does not wait for the base scene,
        // which arrives later.
        app.Ok("wait", {{"for", {{"screen", "BaseMenu"}}}, {"timeout", 0.2}});
        EXPECT_EQ(app.Ok("scene")["scene"], "Snakes_Ladder") << "the menu is entered while the base still loads";
        app.Ok("wait", {{"for", {{"scene", "Base"}}}, {"timeout", 3}});
        app.Ok("step", {{"frames", 3}});
        // Only the first trip goes back into the game; the second ends at home, where the objects
        // are counted.
        if (trip == 0) {
            app.Ok("tap", {{"target", "BaseMenuController.OnSnakeLadderClicked"}});
            app.Ok("wait", {{"for", {{"scene", "Snakes_Ladder"}}}, {"timeout", 3}});
            app.Ok("step", {{"frames", 3}});
        }
    }
    json tree = app.Ok("tree")["tree"];
    // Counts the root objects by name. A missing name reads as 0, so the check for 1 catches a
    // lost object as well as a doubled one.
    std::map<std::string, int> roots;
    for (auto& r : tree) roots[r["name"].get<std::string>()]++;
    for (const char* name : {"GameManager", "ContentManager", "InputManager", "AudioManager", "PlayerData", "Utility", "BaseCanvas"})
        EXPECT_EQ(roots[name], 1) << name;
    // The first start and two returns make three loads of the base scene. PlayerData still holds
    // 1, the value from the first, which shows that the same object lived through both trips.
    EXPECT_EQ(app.Ok("prefs.get", {{"key", "LaunchCount"}})["value"], 3) << "each load of the base scene counts";
    EXPECT_EQ(app.Ok("state", {{"target", "PlayerData"}})["state"]["LaunchCount"], 1);
}

TEST(ShellFlows, AGameWhoseSceneIsMissingLeavesThePlayerOnTheMenu) {
    AppHarness app;
    // Taken out of the registry by name, so the menu's button asks for a scene that cannot be
    // built.
    engine::SceneManager::Unregister("Sudoku");
    PastFirstStart(app);
    app.Ok("log.take");
    app.Ok("tap", {{"target", "BaseMenuController.OnSudokuClicked"}});
    app.Ok("wait", {{"for", {{"log", "Scene not available : Sudoku"}}}, {"timeout", 0.1}});
    // Five frames give a wrongly started load time to show the loading screen or leave the menu.
    app.Ok("step", {{"frames", 5}});
    EXPECT_EQ(Screens(app)["Base"], "BaseMenu");
    EXPECT_FALSE(app.Ok("state", {{"target", "LoadingScreen"}})["state"]["shown"].get<bool>());
}
