/*
 * Follows calls on Analytics_Core and VQAnalytics to the places they end up: the automation sink,
 * the log files of the two back ends and the text log. SetUp builds the back ends on a temporary
 * directory but no module; Install wires them into one, after the test has set the build flags and
 * settings that decide what starts. In a debug build a call gives a text line and no back end
 * record, while a release build writes records and no text line for a valid event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/automation/Hooks.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "framework/ads/Ads_Core.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/VQAnalytics.h"
#include "framework/core/Device.h"
#include "tests/support/TestFiles.h"

using nlohmann::json;
using VQX::Analytics::AnalyticsManager;
using VQX::Analytics::AnalyticsSdk;
using VQX::Analytics::AnalyticsSdkOptions;
using VQX::Analytics::Analytics_Core;
using VQX::Analytics::EngineAnalytics;
using VQX::Analytics::VQAnalytics;

namespace {

// Taking the log also empties it, so a later call returns just the lines written in between.
std::vector<engine::LogLine> TakeLog() { return engine::Log::Take(); }

std::vector<json> ReadRecords(const std::filesystem::path& file) {
    std::vector<json> records;
    for (const auto& line : parlor::testing::ReadLines(file)) records.push_back(json::parse(line));
    return records;
}

class Analytics_CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Settings::Clear();
        engine::Settings::Set("engine_analytics", true);
        engine::Application::isDebugBuild = false;
        engine::Application::isEditor = false;
        // The sink keeps a pointer to this fixture, so TearDown has to clear it before the fixture
        // is destroyed.
        engine::AutomationHooks::eventSink = [this](const std::string& name, const json& params) {
            events_.push_back({{"name", name}, {"params", params}});
        };
        AnalyticsSdkOptions options;
        options.directory = dir_.path();
        sdk_ = AnalyticsSdk::Create(options);
        engineService_ = std::make_shared<EngineAnalytics>(dir_.path() / EngineAnalytics::kEventLogName);
        // Drops lines logged during set-up, so tests that count lines see their own only.
        TakeLog();
    }
    void TearDown() override {
        module_.reset();
        engine::AutomationHooks::eventSink = nullptr;
        engine::Application::isDebugBuild = false;
        // Static, and set by LevelStart, so it would carry over into the next test.
        VQX::Ads::Ads_Core::LevelStartedOnce = false;
        engine::Settings::Clear();
        engine::Engine::Reset();
    }

    // The key has to be set before Initialize, since the SDK does not start with an empty one. No
    // host object is needed here.
    void Install() {
        module_ = std::make_shared<AnalyticsManager>(sdk_, engineService_);
        module_->GooglePlayKey = "gp-key";
        module_->Initialize(nullptr);
    }
    std::vector<json> SdkRecords() const { return ReadRecords(sdk_->EventLogFile()); }
    std::vector<json> EngineRecords() const { return ReadRecords(engineService_->logFile()); }

    parlor::testing::TempDir dir_;
    std::shared_ptr<AnalyticsSdk> sdk_;
    std::shared_ptr<EngineAnalytics> engineService_;
    std::shared_ptr<AnalyticsManager> module_;
    std::vector<json> events_;
};

TEST_F(Analytics_CoreTest, DebugBuildWritesOneLogLineAndReachesNoBackEnd) {
    engine::Application::isDebugBuild = true;
    Install();
    EXPECT_FALSE(module_->sdkDelegate->initialized) << "a debug build does not start the SDK";
    TakeLog();
    struct Case {
        std::function<void()> call;
        std::string line;
        json event;
    };
    // The parameter list is read as name and value pairs: {"lap", "2"} becomes an object, and an
    // empty list an empty object. The three values of Odd cannot be paired, so the sink gets them
    // as a plain array and the text line lists them as they are.
    const Case cases[] = {
        {[] { VQAnalytics::OnGameStart("Sudoku"); }, "Analytics Event : OnGameStart, game, Sudoku",
         {{"name", "OnGameStart"}, {"params", {{"game", "Sudoku"}}}}},
        {[] { VQAnalytics::OnMoreGames(); }, "Analytics Event : OnMoreGames",
         {{"name", "OnMoreGames"}, {"params", json::object()}}},
        {[] { Analytics_Core::LogTimed("Ride", {"lap", "2"}); }, "Analytics Timed Event : Ride, lap, 2",
         {{"name", "Ride"}, {"params", {{"lap", "2"}}}}},
        {[] { Analytics_Core::EndTimed("Ride"); }, "Analytics Timed Event End : Ride",
         {{"name", "Ride"}, {"params", json::object()}}},
        {[] { Analytics_Core::Log("Odd", {"a", "1", "b"}); }, "Analytics Event : Odd, a, 1, b",
         {{"name", "Odd"}, {"params", {"a", "1", "b"}}}},
    };
    for (const auto& c : cases) {
        events_.clear();
        c.call();
        const auto lines = TakeLog();
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].text, c.line);
        ASSERT_EQ(events_.size(), 1u) << "automation sees the event in a debug build too";
        EXPECT_EQ(events_[0], c.event);
    }
    EXPECT_TRUE(SdkRecords().empty());
    EXPECT_TRUE(EngineRecords().empty());
}

TEST_F(Analytics_CoreTest, LevelStartAllowsInterstitialsEvenInADebugBuild) {
    engine::Application::isDebugBuild = true;
    VQX::Ads::Ads_Core::LevelStartedOnce = false;
    // Install has not been called, so the flag must be set without a module, and the event still
    // reaches the sink.
    Analytics_Core::LevelStart({"game", "Sudoku"});
    EXPECT_TRUE(VQX::Ads::Ads_Core::LevelStartedOnce);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0]["name"], "LevelStart");
}

TEST_F(Analytics_CoreTest, ReleaseEventsReachBothBackEndsWithTheirParameters) {
    Install();
    ASSERT_TRUE(module_->sdkDelegate->initialized);
    ASSERT_TRUE(module_->engineDelegate->initialized);
    // Recorded names can differ from method names: OnShop is stored as ShopView and LevelFailed as
    // GameOver.
    VQAnalytics::OnShop("Wickora", "DiceSection");
    Analytics_Core::InterstitialShown("House");
    Analytics_Core::LevelFailed({"game", "Ludo"});

    const auto sdk = SdkRecords();
    ASSERT_EQ(sdk.size(), 3u);
    EXPECT_EQ(sdk[0]["name"], "ShopView");
    EXPECT_EQ(sdk[0]["params"], json({{"game", "Wickora"}, {"ShopSection", "DiceSection"}}));
    EXPECT_EQ(sdk[1]["params"], json({{"AdNetwork", "House"}}));
    EXPECT_EQ(sdk[2]["name"], "GameOver");
    const auto eng = EngineRecords();
    ASSERT_EQ(eng.size(), 3u);
    EXPECT_EQ(eng[1]["name"], "InterstitialShown");
    EXPECT_EQ(eng[1]["params"], json({{"AdNetwork", "House"}}));
    EXPECT_TRUE(TakeLog().empty()) << "a release build does not log events";
}

TEST_F(Analytics_CoreTest, PlayTimeIsOneTimedEventOnTheSdkAndTwoCustomEventsOnTheEngine) {
    Install();
    Analytics_Core::GameSessionTime(true);
    // 120 steps must come to about 2.0 seconds, which makes a step 1/60. The margin of 0.05 below
    // is three steps.
    for (int i = 0; i < 120; ++i) engine::Engine::Step(engine::Engine::kFixedStep);
    Analytics_Core::GameSessionTime(false);

    const json startParams = {{"platform", "Mobile"}, {"device", VQX::Core::Device::ModelName()}};
    const auto sdk = SdkRecords();
    ASSERT_EQ(sdk.size(), 2u);
    EXPECT_EQ(sdk[0]["type"], "timed");
    EXPECT_EQ(sdk[0]["params"], startParams);
    EXPECT_EQ(sdk[1]["type"], "timed_end");
    EXPECT_NEAR(sdk[1]["duration"].get<double>(), 2.0, 0.05);
    const auto eng = EngineRecords();
    ASSERT_EQ(eng.size(), 2u);
    EXPECT_EQ(eng[0]["params"], startParams);
    // The engine service gets the end as a second event with the same name and empty parameters;
    // the duration is checked on the SDK record only.
    EXPECT_EQ(eng[1]["name"], "GameSessionTime");
    EXPECT_EQ(eng[1]["params"], json::object());
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[0]["params"], startParams);
}

TEST_F(Analytics_CoreTest, AnOddParameterListIsRejectedByEachBackEndAndTheCallerGoesOn) {
    Install();
    // Each back end checks the list by itself, so one bad call gives two errors, the SDK's first,
    // and two bad calls give four. OnBank afterwards shows that the caller is not interrupted.
    Analytics_Core::Log("Broken", {"game", "Ludo", "mode"});
    Analytics_Core::LogTimed("BrokenTimed", {"x"});
    VQAnalytics::OnBank();

    std::vector<std::string> errors;
    for (const auto& l : TakeLog())
        if (l.level == engine::LogLevel::Error) errors.push_back(l.text);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Analytics SDK : event Broken has an odd number of parameter values (3); the event is dropped",
                          "Engine analytics : event Broken has an odd number of parameter values (3); the event is dropped",
                          "Analytics SDK : event BrokenTimed has an odd number of parameter values (1); the event is dropped",
                          "Engine analytics : event BrokenTimed has an odd number of parameter values (1); the event is dropped",
                      }));
    const auto sdk = SdkRecords();
    ASSERT_EQ(sdk.size(), 1u);
    EXPECT_EQ(sdk[0]["name"], "OnBankInvestment");
    ASSERT_EQ(EngineRecords().size(), 1u);
    EXPECT_EQ(events_.size(), 3u) << "automation still sees what the caller logged";
}

TEST_F(Analytics_CoreTest, WithoutAModuleOrWithTheEngineServiceOffEventsAreDroppedQuietly) {
    // No module is installed yet, so the sink is the only receiver.
    VQAnalytics::OnSpinWheel();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(events_.size(), 1u);

    // engineService_ was built in SetUp with the setting still on, so the new value must be read
    // at Install or later.
    engine::Settings::Set("engine_analytics", false);
    Install();
    VQAnalytics::OnDailyRewards();
    EXPECT_EQ(SdkRecords().size(), 1u);
    EXPECT_TRUE(EngineRecords().empty());
}

TEST_F(Analytics_CoreTest, TheSdkStartsOnlyInAReleasePlayerWithAKey) {
    struct Case {
        bool debug, editor;
        std::string key;
        bool started;
    };
    // The fields are debug, editor, key and started. The first row meets the conditions and each
    // other row breaks exactly one of them, so a failure points to one condition.
    const Case cases[] = {{false, false, "gp-key", true}, {true, false, "gp-key", false},
                          {false, true, "gp-key", false}, {false, false, "", false}};
    for (const auto& c : cases) {
        engine::Application::isDebugBuild = c.debug;
        engine::Application::isEditor = c.editor;
        // A new SDK for each row, or the one started by the first row would still report started
        // in the next.
        auto module = std::make_shared<AnalyticsManager>(AnalyticsSdk::Create({}), engineService_);
        module->GooglePlayKey = c.key;
        module->Initialize(nullptr);
        EXPECT_EQ(module->sdkDelegate->initialized, c.started) << c.debug << c.editor << c.key;
        EXPECT_EQ(module->sdkDelegate->sdk().started(), c.started);
    }
    // TearDown resets isDebugBuild but not isEditor, so it is put back here.
    engine::Application::isEditor = false;
}

}  // namespace
