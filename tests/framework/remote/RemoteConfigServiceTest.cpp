/*
 * Checks where a launch takes its configuration from: the server first, then the document kept on
 * disk by an earlier launch, then the built-in defaults. Launch stands for one start of the app:
 * it resets RemoteConfig_Core, sets the address, builds a module over the same cache file and
 * waits for completion, so calling it again in one test plays the next start. A good answer is
 * kept on disk with its environment, which is what later launches fall back on. origin() tells
 * which source was used, and completions_ counts the updates delivered in the current launch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "framework/core/http/HttpClient.h"
#include "framework/remote/RC_Variable.h"
#include "framework/remote/RemoteConfig.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestHttpServer.h"

using nlohmann::json;
using VQX::Core::Platform;
using VQX::RemoteConfig::ConfigOrigin;
using VQX::RemoteConfig::RC_Variable;
using VQX::RemoteConfig::RemoteConfig;
using VQX::RemoteConfig::RemoteConfig_Core;

namespace {

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Settings::Clear();
        RemoteConfig_Core::Reset();
        engine::Application::isDebugBuild = false;
        engine::Application::isEditor = false;
        // The fetch depends on reachability, so each test starts from a connected state.
        engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        // Points the app's data folder at the temporary one, so files written there go away with
        // the test.
        engine::Application::persistentDataPath = dir_.path().string();
        engine::Log::Take();
    }
    void TearDown() override {
        // These values outlive the fixture, so they are put back here even when a test ended while
        // it was offline.
        engine::Application::persistentDataPath.clear();
        engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        RemoteConfig_Core::Reset();
        engine::Engine::Reset();
        engine::Settings::Clear();
    }

    // One launch: a new module over the same cache file, fetched to completion.
    std::shared_ptr<RemoteConfig> Launch(const std::string& url, const json& defaults = json::object()) {
        // Without the reset, IsInitialized would still be true from the previous launch and the
        // wait below would end at once. The previous launch's listener would also count this one.
        RemoteConfig_Core::Reset();
        engine::Settings::Set("remote_config_url", url);
        auto module = std::make_shared<RemoteConfig>(CacheFile());
        // With the development flags off, this is the environment the tests expect in the query
        // and in the cache.
        module->GooglePlay = "prod-env";
        module->service().SetDefaults(defaults);
        completions_ = 0;
        // Registered before Fetch, because the fetch may complete within that call.
        RemoteConfig_Core::RegisterConfigUpdateListener([this](const VQX::Core::IDataSource*) { ++completions_; });
        module->Fetch();
        // An EXPECT, as the function returns a value and an ASSERT cannot be used in it. After a
        // timeout the module is still returned and the caller's own checks fail.
        EXPECT_TRUE(parlor::testing::StepUntil([&] { return RemoteConfig_Core::IsInitialized(); }));
        return module;
    }

    // The fixture does not create the remote_config folder; keeping a document has to do that as
    // well.
    std::filesystem::path CacheFile() const { return dir_.path() / "remote_config" / "config.json"; }

    parlor::testing::TempDir dir_;
    int completions_ = 0;
};

TestHttpResponse JsonAnswer(const json& body) {
    TestHttpResponse r;
    r.body = body.dump();
    r.contentType = "application/json";
    return r;
}

TEST_F(RemoteConfigServiceTest, FetchSendsTheEnvironmentFillsVariablesAndKeepsTheDocument) {
    TestHttpServer server;
    server.Route("GET", "/config", [](const TestHttpRequest&) {
        return JsonAnswer({{"interstitial_time_interval", 12}, {"enable_rewarded_ads", false}});
    });
    // These references are taken before Launch resets RemoteConfig_Core, and they are read after
    // it. They must stay valid across the reset and still be filled by the fetch.
    auto& interval = RC_Variable<int32_t>::Get("interstitial_time_interval");
    auto& rewarded = RC_Variable<bool>::Get("enable_rewarded_ads");

    auto module = Launch(server.Url("/config"));

    EXPECT_EQ(module->service().origin(), ConfigOrigin::Remote);
    EXPECT_EQ(interval.Value(30), 12);
    EXPECT_FALSE(rewarded.Value(true));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].query, "environment=prod-env");
    // Reads the file directly to pin its layout: the environment stands beside the configuration,
    // so a later launch can tell whom the document was kept for.
    const json cached = json::parse(parlor::testing::ReadFile(CacheFile()));
    EXPECT_EQ(cached["environment"], "prod-env");
    EXPECT_EQ(cached["config"]["interstitial_time_interval"], 12);

    // One fetch per launch: a second request is ignored and nothing completes again.
    module->service().FetchConfigs();
    // The condition is never true, so this runs for the full 0.2 seconds and gives an unwanted
    // second request time to show up.
    parlor::testing::StepUntil([] { return false; }, 0.2);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(RemoteConfigServiceTest, ServerDownUsesTheKeptDocumentThenTheBuiltInDefaults) {
    {
        // This server lives just for the first launch; its answer outlasts it in the cache file.
        TestHttpServer server;
        server.Route("GET", "/config", [](const TestHttpRequest&) { return JsonAnswer({{"greeting", "remote"}}); });
        Launch(server.Url("/config"));
    }
    std::string deadUrl;
    {
        TestHttpServer closed;
        // The address belongs to a server that stops at the end of the block, so connecting to it
        // fails.
        deadUrl = closed.Url("/config");
    }

    // The cache and the defaults both hold "greeting" with different texts, so the value read
    // shows which one won.
    auto second = Launch(deadUrl, {{"greeting", "built-in"}});
    EXPECT_EQ(second->service().origin(), ConfigOrigin::Cached);
    EXPECT_EQ(second->GetString("greeting", ""), "remote");
    EXPECT_EQ(completions_, 1);

    // With the kept document gone and the server still down, the defaults are all that is left.
    std::filesystem::remove(CacheFile());
    auto third = Launch(deadUrl, {{"greeting", "built-in"}});
    EXPECT_EQ(third->service().origin(), ConfigOrigin::Default);
    EXPECT_EQ(third->GetString("greeting", ""), "built-in");
    // Launch sets the count back to zero, so this is one update for the third launch, not a total.
    EXPECT_EQ(completions_, 1);
}

TEST_F(RemoteConfigServiceTest, ABadAnswerFallsBackToTheKeptDocument) {
    struct Case {
        const char* label;
        int status;
        std::string body;
    };
    // Each row fails at a different step. The first body is valid JSON, so the status has to be
    // what rejects it; the second does not parse; the third parses but is an array.
    const Case cases[] = {{"server error", 500, "{\"greeting\":\"broken\"}"},
                          {"not JSON", 200, "<html>maintenance</html>"},
                          {"not an object", 200, "[1,2,3]"}};
    TestHttpServer good;
    good.Route("GET", "/config", [](const TestHttpRequest&) { return JsonAnswer({{"greeting", "remote"}}); });
    // Fills the cache that the bad answers below must neither replace nor damage.
    Launch(good.Url("/config"));

    for (const auto& c : cases) {
        TestHttpServer bad;
        bad.Route("GET", "/config", [&c](const TestHttpRequest&) {
            TestHttpResponse r;
            r.status = c.status;
            r.body = c.body;
            return r;
        });
        // No defaults are passed, so "remote" can come from nowhere but the kept document.
        auto module = Launch(bad.Url("/config"));
        EXPECT_EQ(module->service().origin(), ConfigOrigin::Cached) << c.label;
        EXPECT_EQ(module->GetString("greeting", ""), "remote") << c.label;
        // The good document stays on disk.
        EXPECT_EQ(json::parse(parlor::testing::ReadFile(CacheFile()))["config"]["greeting"], "remote") << c.label;
    }
}

TEST_F(RemoteConfigServiceTest, OfflineOrUnsetCompletesAtOnceWithoutARequest) {
    TestHttpServer server;
    server.Route("GET", "/config", [](const TestHttpRequest&) { return JsonAnswer({{"greeting", "remote"}}); });
    Launch(server.Url("/config"));
    ASSERT_EQ(server.Requests().size(), 1u);

    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    // Clears the completed state of the first launch, so the check after Fetch speaks for this
    // module.
    RemoteConfig_Core::Reset();
    engine::Settings::Set("remote_config_url", server.Url("/config"));
    // Built by hand because Launch waits for completion and would hide whether it came within the
    // call.
    RemoteConfig offline(CacheFile());
    offline.GooglePlay = "prod-env";
    offline.Fetch();
    EXPECT_TRUE(RemoteConfig_Core::IsInitialized()) << "completes within the call";
    EXPECT_EQ(offline.service().origin(), ConfigOrigin::Cached);
    // Still the one request from the first launch, although the server is up and its address is
    // set.
    EXPECT_EQ(server.Requests().size(), 1u);

    engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    RemoteConfig_Core::Reset();
    // The network is reachable again, so the kind of address is now the reason no fetch is made.
    engine::Settings::Set("remote_config_url", "file:///etc/passwd");
    RemoteConfig unsafe(CacheFile());
    unsafe.GooglePlay = "prod-env";
    unsafe.Fetch();
    EXPECT_TRUE(RemoteConfig_Core::IsInitialized());
    EXPECT_EQ(unsafe.service().origin(), ConfigOrigin::Cached) << "only http(s) addresses are fetched";
}

TEST_F(RemoteConfigServiceTest, TheFetchCompletesByItsDeadlineWhileBothWorkersAreBusy) {
    TestHttpServer stalled;
    stalled.Route("GET", "/stall", [](const TestHttpRequest&) {
        TestHttpResponse r;
        // Long enough to hold a worker well past the deadline set below.
        r.delayMs = 8000;
        return r;
    });
    TestHttpServer server;
    server.Route("GET", "/config", [](const TestHttpRequest&) { return JsonAnswer({{"greeting", "remote"}}); });
    std::vector<std::shared_ptr<VQX::Core::PendingRequest>> busy;
    // One stalled request per worker of the shared client leaves none free for the config request.
    for (int i = 0; i < VQX::Core::HttpClient::kWorkers; ++i) {
        VQX::Core::HttpRequest hold;
        hold.url = stalled.Url("/stall");
        // Longer than the 8 seconds of delay, so these requests do not time out early and release
        // a worker.
        hold.timeoutMs = 20000;
        busy.push_back(VQX::Core::HttpClient::Shared().Send(std::move(hold)));
    }
    // Both must have reached the stalled server first; otherwise a worker might still be free to
    // fetch the configuration.
    ASSERT_TRUE(parlor::testing::StepUntil([&] { return stalled.Requests().size() == busy.size(); }));

    engine::Settings::Set("remote_config_deadline_seconds", 0.5);
    const auto start = std::chrono::steady_clock::now();
    auto module = Launch(server.Url("/config"), {{"greeting", "built-in"}});
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The bound lies between the 0.5 second deadline and the 8 seconds after which a worker would
    // come free.
    EXPECT_LT(waited, 4.0) << "completed by the deadline, not when a worker came free";
    // This test's folder holds no kept document, so the fallback goes straight to the defaults.
    EXPECT_EQ(module->service().origin(), ConfigOrigin::Default);
    EXPECT_EQ(module->GetString("greeting", ""), "built-in");
    EXPECT_EQ(completions_, 1);
    bool told = false;
    // The message must name the configured deadline, so the text is searched for together with its
    // number.
    for (const auto& line : engine::Log::Take())
        told |= line.text.find("did not answer within 0.5 seconds") != std::string::npos;
    EXPECT_TRUE(told);
    // The shared client outlives this test, so its workers are released instead of being left to
    // wait for the stalled server.
    for (auto& p : busy) p->Cancel();
}

TEST_F(RemoteConfigServiceTest, ADocumentKeptForAnotherEnvironmentIsNotUsed) {
    TestHttpServer server;
    server.Route("GET", "/config", [](const TestHttpRequest&) { return JsonAnswer({{"greeting", "prod"}}); });
    // Leaves a document kept for prod-env in the cache file that the next module opens.
    Launch(server.Url("/config"));

    RemoteConfig_Core::Reset();
    engine::Settings::Set("remote_config_url", "");
    RemoteConfig dev(CacheFile());
    dev.Development = "dev-env";
    // Makes Development the chosen environment, so the names differ: dev-env now, prod-env in the
    // file.
    dev.useDevelopmentEnvironment = true;
    dev.Fetch();
    EXPECT_EQ(dev.service().environmentId(), "dev-env");
    // The origin is Default even though no defaults were set; the read below then gives back the
    // caller's own "none".
    EXPECT_EQ(dev.service().origin(), ConfigOrigin::Default);
    EXPECT_EQ(dev.GetString("greeting", "none"), "none");
}

TEST_F(RemoteConfigServiceTest, EnvironmentChoice) {
    struct Case {
        bool useDevelopment, debug, editor;
        std::string development;
        Platform platform;
        std::string expected;
    };
    // The three rows with a single flag set show that each flag alone is enough to choose
    // Development, whatever the platform. With all flags off the platform decides.
    const Case cases[] = {
        {false, false, false, "dev", Platform::Google_PlayStore, "gp"},
        {false, false, false, "dev", Platform::Amazon_AppStore, "amz"},
        {false, false, false, "dev", Platform::Apple_AppStore, "ios"},
        {false, false, false, "dev", Platform::Distribution_Portal, ""},
        {true, false, false, "dev", Platform::Amazon_AppStore, "dev"},
        {false, true, false, "dev", Platform::Google_PlayStore, "dev"},
        {false, false, true, "dev", Platform::Apple_AppStore, "dev"},
        {true, true, false, "", Platform::Apple_AppStore, "ios"},
    };
    for (const auto& c : cases) {
        RemoteConfig module(CacheFile());
        module.GooglePlay = "gp";
        module.Amazon = "amz";
        module.iOS = "ios";
        module.Development = c.development;
        module.useDevelopmentEnvironment = c.useDevelopment;
        // The debug and editor flags belong to the whole application, not the module, so they are
        // set before ChooseEnvironment reads them.
        engine::Application::isDebugBuild = c.debug;
        engine::Application::isEditor = c.editor;
        EXPECT_EQ(module.ChooseEnvironment(c.platform), c.expected)
            << c.useDevelopment << c.debug << c.editor << " " << static_cast<int>(c.platform);
    }
    // TearDown does not touch these two, so they are cleared here for tests of other fixtures.
    engine::Application::isDebugBuild = false;
    engine::Application::isEditor = false;
}

TEST_F(RemoteConfigServiceTest, ModuleSettingsFromBuildData) {
    // The keys are spelled like the module's fields. The flag is given as text rather than a
    // boolean, and "defaults" carries what SetDefaults supplies in the other tests.
    auto module = RemoteConfig::FromSettings({{"GooglePlay", "gp"},
                                              {"Development", "dev"},
                                              {"useDevelopmentEnvironment", "yes"},
                                              {"defaults", {{"greeting", "built-in"}}}});
    EXPECT_EQ(module->GooglePlay, "gp");
    EXPECT_FALSE(module->useDevelopmentEnvironment) << "a mistyped flag keeps its default";
    engine::Settings::Set("remote_config_url", "");
    RemoteConfig_Core::Reset();
    module->Fetch();
    EXPECT_EQ(module->GetString("greeting", ""), "built-in");
    // The module was built before the reset above, so this also shows that Instance returns it
    // once Fetch has run.
    EXPECT_EQ(RemoteConfig_Core::Instance(), module.get());
}

}  // namespace
