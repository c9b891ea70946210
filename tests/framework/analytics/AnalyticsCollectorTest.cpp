/*
 * Delivers analytics events to a local HTTP server and checks that they leave the queue only after
 * the collector has accepted them. StartedSdk opens an SDK on the fixture's temporary directory,
 * logged events go to a queue file there, and Tick or Flush starts a delivery that completes while
 * the engine is stepped. Since the queue lives in the directory, a second SDK opened on it takes
 * over what the first left. The last test lets a module built from settings do this without an
 * explicit flush.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsSdk.h"
#include "framework/core/CoreConfig.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestKit.h"

using nlohmann::json;
using VQX::Analytics::AnalyticsManager;
using VQX::Analytics::AnalyticsSdk;
using VQX::Analytics::AnalyticsSdkOptions;
using VQX::Analytics::Analytics_Core;
using VQX::Analytics::EngineAnalytics;

namespace {

using Host = parlor::testing::TestHost;

// A collector that accepts every batch and remembers its body.
struct Collector {
    TestHttpServer server;
    // Read at each request, so a test can change the answer between two deliveries. It is atomic
    // so that the handler may run on another thread than the test.
    std::atomic<int> status{200};
    Collector() {
        // The handler holds this, so a Collector must stay where it was built; the atomic member
        // already rules out copying and moving.
        server.Route("POST", "/collect", [this](const TestHttpRequest&) {
            TestHttpResponse r;
            r.status = status;
            r.body = "{}";
            return r;
        });
    }
    std::string Url() const { return server.Url("/collect"); }
    // Refused requests count too: a 500 followed by a 200 gives two batches.
    std::vector<json> Batches() const {
        std::vector<json> batches;
        for (const auto& r : server.Requests()) batches.push_back(json::parse(r.body));
        return batches;
    }
};

// The server is destroyed on return, after the result has been built, so the address is well
// formed but no longer served.
std::string DeadUrl() {
    TestHttpServer closed;
    return closed.Url("/collect");
}

class AnalyticsCollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Settings::Clear();
        engine::Application::isDebugBuild = false;
        engine::Application::isEditor = false;
        engine::Log::Take();
    }
    void TearDown() override {
        engine::Application::persistentDataPath.clear();
        engine::Settings::Clear();
        engine::Engine::Reset();
    }

    // The default batch of 50 is more than the tests here log, so a full batch starts a delivery
    // only where a test passes a smaller size.
    std::shared_ptr<AnalyticsSdk> StartedSdk(const std::string& url, std::size_t batch = 50) {
        AnalyticsSdkOptions o;
        o.directory = dir_.path();
        o.collectorUrl = url;
        o.batchSize = batch;
        auto sdk = AnalyticsSdk::Create(o);
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(sdk->Start("test-key"));
        return sdk;
    }
    // True means that a delivery ran to its end, not that it was accepted, so callers check
    // QueuedCount as well. With nothing queued Flush returns null and the result is false.
    static bool Deliver(AnalyticsSdk& sdk) {
        auto pending = sdk.Flush();
        if (!pending) return false;
        return parlor::testing::StepUntil([&] { return !sdk.delivering(); });
    }

    parlor::testing::TempDir dir_;
};

TEST_F(AnalyticsCollectorTest, AFullBatchIsDeliveredInOrderAndLeavesTheQueue) {
    Collector collector;
    auto sdk = StartedSdk(collector.Url(), 3);
    sdk->SetVersionName("1.0.0");
    sdk->LogEvent("A");
    sdk->LogEvent("B", {{"game", "Ludo"}});
    // Both ticks pass 0.5, so time cannot be what starts the delivery; the count, going from 2 to
    // the batch size of 3, does.
    sdk->Tick(0.5);
    EXPECT_FALSE(sdk->delivering()) << "a partial batch waits";
    sdk->LogEvent("C");
    sdk->Tick(0.5);
    ASSERT_TRUE(sdk->delivering()) << "a full batch goes at once";
    ASSERT_TRUE(parlor::testing::StepUntil([&] { return !sdk->delivering(); }));

    const auto batches = collector.Batches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]["app_key"], "test-key");
    EXPECT_EQ(batches[0]["app_version"], "1.0.0");
    ASSERT_EQ(batches[0]["events"].size(), 3u);
    EXPECT_EQ(batches[0]["events"][0]["name"], "A");
    EXPECT_EQ(batches[0]["events"][1]["params"], json({{"game", "Ludo"}}));
    EXPECT_EQ(batches[0]["events"][2]["name"], "C");
    EXPECT_EQ(collector.server.Requests()[0].headers.at("content-type"), "application/json");
    EXPECT_EQ(sdk->QueuedCount(), 0u);
    EXPECT_TRUE(parlor::testing::ReadLines(sdk->QueueFile()).empty());
    EXPECT_EQ(parlor::testing::ReadLines(sdk->EventLogFile()).size(), 3u) << "the local log keeps every event";
}

TEST_F(AnalyticsCollectorTest, UndeliveredEventsStayOnDiskAndGoOutOnALaterFlush) {
    struct Case {
        const char* label;
        bool serverUp;
        int status;
    };
    for (const Case& c : {Case{"collector down", false, 0}, Case{"collector failing", true, 503}}) {
        // The two cases share one directory; files left by the first would be loaded by the
        // second.
        std::filesystem::remove_all(dir_.path());
        Collector failing;
        failing.status = c.status;
        {
            // The block destroys this SDK before the next one opens the same directory, which
            // plays the end of a launch. With the collector down, the status of 0 is not used.
            auto sdk = StartedSdk(c.serverUp ? failing.Url() : DeadUrl());
            sdk->LogEvent("First");
            sdk->LogTimedEvent("Session", {{"platform", "Mobile"}});
            ASSERT_TRUE(Deliver(*sdk)) << c.label;
            EXPECT_EQ(sdk->QueuedCount(), 2u) << c.label;
            EXPECT_EQ(parlor::testing::ReadLines(sdk->QueueFile()).size(), 2u) << c.label;
            // The retry waits, so the next tick does not hammer a broken collector.
            sdk->Tick(engine::Time::realtimeSinceStartup + 1);
            EXPECT_FALSE(sdk->delivering()) << c.label;
        }

        // A later launch finds the queue on disk and delivers it with its own events.
        Collector collector;
        auto next = StartedSdk(collector.Url());
        EXPECT_EQ(next->QueuedCount(), 2u) << c.label;
        next->LogEvent("Second");
        ASSERT_TRUE(Deliver(*next)) << c.label;
        const auto batches = collector.Batches();
        ASSERT_EQ(batches.size(), 1u) << c.label;
        std::vector<std::string> names;
        for (const auto& e : batches[0]["events"]) names.push_back(e["name"]);
        EXPECT_EQ(names, (std::vector<std::string>{"First", "Session", "Second"})) << c.label;
        EXPECT_EQ(next->QueuedCount(), 0u) << c.label;
        EXPECT_TRUE(parlor::testing::ReadLines(next->QueueFile()).empty()) << c.label;
    }
}

TEST_F(AnalyticsCollectorTest, ALaterFlushInTheSameRunDeliversOnceTheCollectorRecovers) {
    Collector collector;
    collector.status = 500;
    auto sdk = StartedSdk(collector.Url());
    sdk->LogEvent("Kept");
    ASSERT_TRUE(Deliver(*sdk));
    EXPECT_EQ(sdk->QueuedCount(), 1u);

    collector.status = 200;
    // An explicit Flush goes out at once after a failure, while Tick holds back until the retry is
    // due.
    ASSERT_TRUE(Deliver(*sdk));
    EXPECT_EQ(sdk->QueuedCount(), 0u);
    EXPECT_EQ(collector.Batches().size(), 2u);
    EXPECT_EQ(collector.Batches()[1]["events"][0]["name"], "Kept");
    EXPECT_EQ(sdk->Flush(), nullptr) << "nothing left to send";
}

TEST_F(AnalyticsCollectorTest, ADamagedQueueLineIsSkippedAndTheRestDelivered) {
    std::filesystem::create_directories(dir_.path());
    {
        std::ofstream queue(dir_.path() / AnalyticsSdk::kQueueName);
        // The second line breaks off inside a string and has no newline, as after an interrupted
        // write, so 1 event is loaded.
        queue << json{{"name", "Kept"}, {"params", json::object()}}.dump() << "\n{\"name\":\"Cut sh";
    }
    Collector collector;
    auto sdk = StartedSdk(collector.Url());
    EXPECT_EQ(sdk->QueuedCount(), 1u);
    ASSERT_TRUE(Deliver(*sdk));
    ASSERT_EQ(collector.Batches().size(), 1u);
    EXPECT_EQ(collector.Batches()[0]["events"][0]["name"], "Kept");
}

TEST_F(AnalyticsCollectorTest, TheModuleDeliversOnItsOwnWithTheStoreKeyAndPlatformProperty) {
    Collector collector;
    engine::Application::persistentDataPath = dir_.path().string();
    engine::Settings::Set("analytics_collector_url", collector.Url());
    // Nothing here calls Flush; a short interval keeps the wait for the module's own delivery
    // brief.
    engine::Settings::Set("analytics_flush_seconds", 1.0);
    // This platform makes the module use AmazonKey, not GooglePlayKey.
    auto core = VQX::Core::CoreConfig::FromSettings({{"platform", "Amazon_AppStore"}});
    auto module = AnalyticsManager::FromSettings({{"GooglePlayKey", "gp-key"}, {"AmazonKey", "amazon-key"}});
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    module->Initialize(host);
    Analytics_Core::Log("OnGameStart", {"game", "Sudoku"});

    ASSERT_TRUE(parlor::testing::StepUntil([&] { return !collector.server.Requests().empty(); }));
    // The server sees the request before the SDK has handled the reply, so the queue empties a
    // little later and needs its own wait.
    ASSERT_TRUE(parlor::testing::StepUntil([&] { return module->sdkDelegate->sdk().QueuedCount() == 0; }));
    const auto batch = collector.Batches().at(0);
    EXPECT_EQ(batch["app_key"], "amazon-key");
    EXPECT_EQ(batch["user_properties"], json({{"Platform", "Mobile"}}));
    EXPECT_EQ(batch["events"][0]["name"], "OnGameStart");
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "analytics" / AnalyticsSdk::kEventLogName));
}

}  // namespace
