// The remote ad switches against a real remote-configuration server: the slots wait for its answer.
#include <chrono>
#include <memory>
#include <thread>

#include "framework/ads/AdManager_Sdk.h"
#include "framework/ads/ModuleKinds.h"
#include "framework/core/ModuleFactory.h"
#include "framework/remote/RemoteConfig.h"
#include "tests/framework/ads/AdsTestSupport.h"
#include "tests/support/TestHttpServer.h"

namespace {

using namespace ads_test;
using VQX::Ads::Ads_Core;
using VQX::RemoteConfig::RemoteConfig_Core;

// Two clocks matter here: the slots' wait for the configuration is counted in stepped frames,
// while the server's answer takes real milliseconds, so each test chooses how the two run against
// each other.
class AdsRemoteSwitchesTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        VQX::Ads::RegisterModuleKinds();
        engine::Settings::Set("ads_latency_seconds", 0.5);
        // The handler reads answerDelayMs when a request is served, not when the route is set up,
        // so a test may still change the delay between SetUp and Launch.
        server.Route("GET", "/config", [this](const TestHttpRequest&) {
            TestHttpResponse r;
            r.body = R"({"enable_rewarded_ads": false})";
            r.contentType = "application/json";
            r.delayMs = answerDelayMs;
            return r;
        });
        engine::Settings::Set("remote_config_url", server.Url("/config"));
    }

    // An online launch: the ads module before the remote configuration, as the shipped module list has them.
    void Launch() {
        auto ads = VQX::Core::ModuleFactory::Make("AdManager_Sdk", {{"interstitialAdId", "i"}, {"rewardedAdId", "r"}});
        auto remote = std::make_shared<VQX::RemoteConfig::RemoteConfig>();
        remote->GooglePlay = "prod";
        StartManager({ads, remote});
        Ads_Core::LevelStartedOnce = true;
    }

    int answerDelayMs = 300;
    // Declared after answerDelayMs, so the server is destroyed first and its handler cannot read a
    // member that is already gone.
    TestHttpServer server;
};

TEST_F(AdsRemoteSwitchesTest, ASwitchFromTheServerAppliesThoughTheNetworkIsReadyFirst) {
    Launch();
    // Frames at a pace that lets the answer arrive well inside the 5-second wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The real-time limit of 10 seconds ends the loop if the slots never appear. Without the
    // sleep, the frames could use up the 5 seconds of game time before the 300 ms answer arrives.
    while (!Ads_Core::RewardedAd && std::chrono::steady_clock::now() < until) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(Ads_Core::RewardedAd);
    EXPECT_TRUE(RemoteConfig_Core::IsInitialized()) << "the slots were set up after the configuration arrived";
    Run(6);
    EXPECT_TRUE(Ads_Core::IsInterstitialReady());
    EXPECT_FALSE(Ads_Core::IsRewardedAdReady()) << "enable_rewarded_ads: false leaves the rewarded slot unloaded";
    EXPECT_EQ(CountLog("House >> Rewarded ad loaded"), 0);
}

TEST_F(AdsRemoteSwitchesTest, ASilentServerHoldsTheSlotsForFiveSecondsAtMost) {
    // Has to come before Launch, so that the request already meets the longer delay.
    answerDelayMs = 8000;
    Launch();
    // 4.9 s and then 0.2 s bracket the limit: nothing at 4.9 s, both slots at 5.1 s.
    Run(4.9);
    EXPECT_FALSE(Ads_Core::Interstitial) << "still waiting for the configuration";
    EXPECT_FALSE(Ads_Core::RewardedAd);
    Run(0.2);
    ASSERT_TRUE(Ads_Core::Interstitial && Ads_Core::RewardedAd);
    EXPECT_EQ(CountLog("no remote configuration after 5 seconds"), 1);
    Run(7);
    EXPECT_TRUE(Ads_Core::IsRewardedAdReady()) << "the switches keep their defaults";
}

}  // namespace
