#include <gtest/gtest.h>

#include <algorithm>

#include "economy/redemption/Redemption.h"
#include "economy/redemption/RedemptionBuild.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/process/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Build.h"
#include "framework/ads/Ads_Core.h"
#include "framework/ads/BannerDelegate.h"
#include "games/ludo/match/LudoGameController.h"
#include "games/ludo/menu/Share.h"
#include "games/ludo/rooms/GameManager.h"
#include "games/ludo/screens/ScreenManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/entity/Sound.h"
#include "games/wickora/core/LevelManager.h"
#include "shell/base/BaseManager.h"
#include "shell/entity/PlayerData.h"
#include "shell/menu/BaseMenu.h"
#include "online/room/RoomNetwork.h"
#include "shell/profile/ProfileMenu.h"
#include "tests/scenarios/sudoku/SudokuDriver.h"

using parlor::testing::AppHarness;
using json = nlohmann::json;

namespace {

// Every class-wide value a session can change, read straight from the classes.
json ClassWide() {
    using engine::Application;
    namespace Shell = Project::Scripts;
    return {{"listenerVolume", engine::AudioListener::volume},
            {"listenerPause", engine::AudioListener::pause},
            {"multiTouch", engine::Input::multiTouchEnabled},
            {"frameRate", Application::targetFrameRate},
            {"sleepTimeout", engine::Screen::sleepTimeout},
            {"reachability", static_cast<int>(Application::internetReachability)},
            {"openedUrls", Application::openedUrls},
            {"quitRequested", Application::quitRequested},
            {"paused", Application::isPaused},
            {"timeScale", engine::Time::timeScale},
            {"managers", Shell::Base::BaseManager::managers().size()},
            {"promotionDone", Shell::Screens::BaseMenu::dailyRewardPromotionComplete},
            {"profileListeners", Shell::Screens::ProfileMenu::OnProfileClosed.listeners().size()},
            {"coinListeners", Shell::Entity::PlayerData::OnCoinsUpdate.listeners().size()},
            {"bet", Shell::Entity::PlayerData::CurrentBet},
            {"redeemPayout", Shell::Redeem::Redeem::selected_payout},
            {"redeemCost", Shell::Redeem::Redeem::selected_coins_cost},
            {"adsLevelStarted", VQX::Ads::Ads_Core::LevelStartedOnce},
            {"banners", VQX::Ads::BannerDelegate::SceneLocationToBanner.size()},
            {"snakesRunning", Snakes_Ladder::Scripts::Core::LevelManager::IsGameRunning},
            {"snakeBiting", Snakes_Ladder::Scripts::Entity::Grid::IsSnakeAnimPlaying},
            {"snakeCues", Snakes_Ladder::Scripts::Entity::SoundCues::OnPlay.listeners().size()},
            {"wickora100", Wickora::Scripts::Core::LevelManager::reached100},
            {"wickora200", Wickora::Scripts::Core::LevelManager::reached200},
            {"ludoMatch", GameManager::Instance().Describe()},
            {"ludoReactions", LudoGameController::canCallReaction},
            {"ludoShared", Online::LastSharedText()},
            {"ludoBackHandlers", Ludo::Scripts::Screens::ScreenManager::OnBackAction.listeners().size()},
            {"roomEmbedded", Online::RoomNetwork::UsingEmbeddedServer()},
            {"roomKeepAlive", Online::RoomNetwork::KeepAliveInBackground},
            {"roomSessionHook", static_cast<bool>(Online::RoomNetwork::OnSessionReset)}};
}

// What a session sees at its start: the class-wide values, then the first Sudoku puzzle (the
// seeded draws) and the first ad answer.
struct Start {
    json classWide, puzzle, menuTexts;
};

Start OpenSession(AppHarness& app) {
    Start s;
    app.Ok("step", {{"frames", 2}});
    s.classWide = ClassWide();
    sudoku_testing::OpenGame(app);
    s.puzzle = sudoku_testing::Board(app)["Number"];
    return s;
}

}  // namespace

TEST(TwoSessions, ASecondSessionInTheSameProcessStartsAsAFreshProcessDoes) {
    Start first;
    {
        AppHarness app;
        first = OpenSession(app);
        // Change what play can reach: sound off inside Sudoku, no network, an offer chosen for
        // redemption, the rewarded video watched.
        app.Ok("select", {{"target", "dropdown"}, {"option", "Medium"}});
        app.Ok("prefs.set", {{"key", "IsSoundEnabled"}, {"type", "string"}, {"value", "false"}});
        app.Ok("tap", {{"target", "GamePlay.OnPauseClicked"}});
        sudoku_testing::WaitForScreen(app, "Pause", 1);
        app.Ok("tap", {{"target", "Pause.OnExitClicked"}});
        app.Ok("wait", {{"for", {{"scene", "Base"}}}, {"timeout", 10}});
        app.Ok("tap", {{"target", "BaseMenuController.OnSudokuClicked"}});
        app.Ok("wait", {{"for", {{"scene", "Sudoku"}}}, {"timeout", 10}});
        app.Ok("ads", {{"fill", true}, {"reward", true}, {"seconds", 1}});
        app.Ok("net", {{"reachable", false}});
        auto canvas = engine::ui::CanvasRoot("RedeemCanvas", 5000);
        auto* screen = Project::Scripts::Redeem::BuildRedeemScreen(canvas);
        Project::Scripts::Redeem::BuildRedeemButton(canvas, screen);
        app.Ok("step");
        app.Ok("prefs.set", {{"key", "Coins"}, {"type", "int"}, {"value", 60000}});
        app.Ok("tap", {{"target", "redeemselection.FirstOpen"}});
        app.Ok("tap", {{"target", "Redeem.redeemItem:0"}});
        // And what only the games' own moments change, set the way they set it.
        Snakes_Ladder::Scripts::Core::LevelManager::IsGameRunning = true;
        Snakes_Ladder::Scripts::Entity::Grid::IsSnakeAnimPlaying = true;
        Wickora::Scripts::Core::LevelManager::reached100 = Wickora::Scripts::Core::LevelManager::reached200 = true;
        engine::Input::multiTouchEnabled = false;
        engine::Application::targetFrameRate = 30;
        engine::AudioListener::pause = true;
        engine::Application::OpenURL("https://example.org/");
        Project::Scripts::Entity::PlayerData::CurrentBet = 500;
        // The online side: a connection to the embedded room server, a match being set up, a
        // shared invitation, a bot reaction under way and the Ludo scene's hooks.
        ASSERT_TRUE(Online::RoomNetwork::ConnectUsingSettings("1.4", "Tester"));
        app.Ok("step", {{"frames", 5}});
        GameManager::Instance().payoutCoins = 500;
        GameManager::Instance().roomOwner = true;
        GameManager::Instance().privateRoomID = "00719035";
        Online::ShareText("Join my table: 00719035");
        LudoGameController::canCallReaction = false;
        Online::RoomNetwork::KeepAliveInBackground = 5;
        Online::RoomNetwork::OnSessionReset = [] {};
        Ludo::Scripts::Screens::ScreenManager::OnBackAction.AddListener([] {});
        const json changed = ClassWide();
        for (const char* key : {"listenerVolume", "reachability", "redeemCost", "promotionDone", "ludoMatch", "ludoReactions", "ludoShared",
                                "ludoBackHandlers", "roomEmbedded", "roomKeepAlive", "roomSessionHook"})
            EXPECT_NE(changed[key], first.classWide[key]) << key << " was not changed by the first session, so this test shows nothing for it";
    }
    AppHarness app;
    Start second = OpenSession(app);
    EXPECT_EQ(second.classWide, first.classWide);
    EXPECT_EQ(second.puzzle, first.puzzle) << "the same seed draws the same first puzzle";
    // Every reset the process knows of ran; a layer's resets are listed beside its statics.
    auto names = engine::ProcessReset::Names();
    for (const char* stage : {"world:", "online:", "games:", "economy:", "shell:", "framework:", "engine:", "stores:"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(stage, 0) == 0; })) << stage;
}
