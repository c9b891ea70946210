#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/automation/Hooks.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "framework/ads/AdManager.h"
#include "framework/ads/AdManager_Sdk.h"
#include "framework/ads/ModuleKinds.h"
#include "framework/ads/house/HouseAd.h"
#include "framework/ads/house/HouseAdNetwork.h"
#include "framework/core/AsyncOperationUI.h"
#include "framework/core/ModuleFactory.h"
#include "tests/framework/ads/AdsTestSupport.h"

namespace {

using namespace ads_test;
using VQX::Ads::AdManager_Sdk;
using VQX::Ads::Ads_Core;
using VQX::Ads::House::HouseAd;
using VQX::Ads::House::HouseAdNetwork;

class HouseAdNetworkTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // The factory finds a module by its kind name, so the kinds have to be registered before
        // any test calls Make.
        VQX::Ads::RegisterModuleKinds();
        // Half a second to answer a load and three seconds of ad; the waits of 3.2 s and the text
        // "Ad ends in 3 s" below follow from these.
        engine::Settings::Set("ads_latency_seconds", 0.5);
        engine::Settings::Set("ads_length_seconds", 3.0);
    }

    // The single-network module from build data, started by the manager; both slots are loaded afterwards.
    AdManager_Sdk* StartAds(int launch = 2) {
        auto module = VQX::Core::ModuleFactory::Make(
            "AdManager_Sdk", {{"interstitialAdId", "house-interstitial-main"}, {"rewardedAdId", "house-rewarded-main"}});
        // A plain pointer into the module; it stays valid after this method returns because the
        // manager's list holds a shared pointer to it.
        auto* ads = dynamic_cast<AdManager_Sdk*>(module.get());
        StartManager({module}, launch);
        Ads_Core::LevelStartedOnce = true;
        return ads;
    }

    // Returns null when no ad is on screen, so callers can check for the button before they use
    // it.
    static engine::GameObject* CloseButton() {
        auto* ad = HouseAd::Current();
        return ad ? ad->gameObject().Find("closeButton") : nullptr;
    }

    // A person's tap at the centre of the close button, through the event system.
    static void TapClose() {
        engine::Vector2 at;
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on and
        // fails at its own checks.
        ASSERT_TRUE(engine::EventSystem::CenterOf(CloseButton(), at));
        // Press and release at the same point are queued together, so a single frame delivers the
        // whole tap.
        engine::Input::QueuePointer({engine::PointerEvent::Kind::Down, at, 0});
        engine::Input::QueuePointer({engine::PointerEvent::Kind::Up, at, 0});
        Frames(1);
    }
};

TEST_F(HouseAdNetworkTest, StartsReportsHouseReadyAndFillsBothSlotsAfterTheFirstTick) {
    auto* ads = StartAds();
    // No frame has been stepped yet, so neither the network's answer nor the slots can be there.
    EXPECT_FALSE(ads->isInitialized) << "the network answers its start-up later";
    EXPECT_FALSE(Ads_Core::Interstitial);
    Frames(2);
    EXPECT_TRUE(ads->isInitialized);
    EXPECT_TRUE(HasLog("House >> House : Ready", engine::LogLevel::Info));
    ASSERT_TRUE(Ads_Core::Interstitial && Ads_Core::RewardedAd);
    EXPECT_EQ(Ads_Core::Interstitial->placement, "house-interstitial-main");
    EXPECT_EQ(Ads_Core::RewardedAd->placement, "house-rewarded-main");
    EXPECT_EQ(Ads_Core::Interstitial->priority, 0);

    // The ad arrives between 5.2 and 5.7 s. With 0.5 s of latency, the slot sends its request
    // roughly 5 s after it is made.
    Run(5.2);
    EXPECT_FALSE(Ads_Core::IsRewardedAdReady()) << "the answer takes the network's latency";
    Run(0.5);
    EXPECT_TRUE(Ads_Core::IsInterstitialReady());
    EXPECT_TRUE(Ads_Core::IsRewardedAdReady());
    // One line shows that the slot loaded once and did not ask again while it held an ad.
    EXPECT_EQ(CountLog("House >> Rewarded ad loaded with response : "), 1);
}

TEST_F(HouseAdNetworkTest, DebugBuildUsesTheNetworksTestUnits) {
    // Set after SetUp, which clears the flag, and before the module starts and chooses its ad
    // units.
    engine::Application::isDebugBuild = true;
    StartAds();
    Run(6);
    ASSERT_TRUE(Ads_Core::Interstitial && Ads_Core::RewardedAd);
    // The ids given in the build data are passed over in favour of the network's test units.
    EXPECT_EQ(Ads_Core::Interstitial->placement, HouseAdNetwork::kTestInterstitialUnitId);
    EXPECT_EQ(Ads_Core::RewardedAd->placement, HouseAdNetwork::kTestRewardedUnitId);
    Ads_Core::ShowRewarded([](bool) {});
    Frames(1);
    ASSERT_TRUE(HouseAd::Current());
    EXPECT_TRUE(HouseAd::Current()->gameObject().Find("testBadge")) << "test ads say so on screen";
}

TEST_F(HouseAdNetworkTest, ClosingWithTheButtonForfeitsTheRewardUntilTheAdWasWatched) {
    struct Case {
        const char* name;
        double watchSeconds;
        bool expected;
    };
    const Case cases[] = {{"closed early", 1.0, false}, {"watched to the end", 3.2, true}};
    StartAds();
    Run(6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Ads_Core::IsRewardedAdReady());
        std::optional<bool> reward;
        Ads_Core::ShowRewarded([&](bool r) { reward = r; });
        ASSERT_TRUE(HouseAd::Current());
        ASSERT_TRUE(CloseButton());
        EXPECT_EQ(CloseButton()->GetComponent<engine::Button>()->HandlerName(), "HouseAd.Close");
        // The progress overlay is still up for the first seconds; the ad's canvas lies above it.
        auto* overlay = VQX::Core::AsyncOperationUI::ui.get();
        ASSERT_TRUE(overlay && overlay->visible());
        Run(c.watchSeconds);
        EXPECT_FALSE(reward.has_value());
        const std::string format = HouseAd::Current()->gameObject().Find("adFormat")->GetComponent<engine::Text>()->text;
        EXPECT_EQ(format == "Watch to the end for your reward", !c.expected) << "the card no longer asks for what is already done: " << format;
        TapClose();
        Frames(2);
        EXPECT_FALSE(HouseAd::Current());
        EXPECT_EQ(reward, c.expected);
        EXPECT_EQ(Ads_Core::RewardedAd->State(), VQX::Ads::AdDelegateState::Free);
        Run(6);  // the slot loads its next ad
    }
    EXPECT_EQ(CountLog("House >> Grant Reward."), 1);
    EXPECT_EQ(CountLog("House >> Rewarded Ad closed."), 2);
}

TEST_F(HouseAdNetworkTest, InterstitialClosedByItsHandlerEndsTheSequence) {
    StartAds();
    Run(6);
    int afterAd = 0;
    Ads_Core::ShowInterstitial([&] { ++afterAd; });
    ASSERT_TRUE(HouseAd::Current());
    EXPECT_EQ(HouseAd::Current()->gameObject().Find("countdownText")->GetComponent<engine::Text>()->text, "Ad ends in 3 s");
    // More than three times the ad's length: without automation the end of the countdown does not
    // close the ad.
    Run(10);
    EXPECT_EQ(afterAd, 0) << "an interstitial stays until it is closed";
    // Calls the button's handler directly, so this test depends on neither layout nor input.
    HouseAd::Current()->Close();
    Frames(2);
    EXPECT_EQ(afterAd, 1);
    EXPECT_TRUE(HasLog("House >> Interstitial Ad closed.", engine::LogLevel::Info));
}

// Under automation a shown ad ends by itself: after its length with the reward, or after a second without it.
TEST_F(HouseAdNetworkTest, AutomationEndsAdsByThemselvesAndAnswersTheSettings) {
    engine::Settings::Set("automation", true);
    ASSERT_TRUE(engine::AutomationHooks::ads);
    // The hook takes a partial set of settings and answers with the complete state, so fill and
    // network come back although they were not sent.
    auto answer = engine::AutomationHooks::ads({{"reward", false}, {"seconds", 4}});
    EXPECT_EQ(answer["reward"], false);
    EXPECT_EQ(answer["seconds"], 4.0);
    EXPECT_EQ(answer["fill"], true);
    EXPECT_EQ(answer["network"], "House");
    StartAds();
    Run(6);

    struct Case {
        bool reward;
        double endsAfter;
    };
    // The skipped ad ends after 1 s whatever its length, the watched one after the 4 s set above.
    // Checks 0.2 s before and after bracket each end: 0.8 and 1.2 s, then 3.8 and 4.2 s.
    for (const Case& c : {Case{false, 1.0}, Case{true, 4.0}}) {
        SCOPED_TRACE(c.reward ? "watched" : "skipped");
        // Changes only the reward; the length of 4 s stays from the first call.
        engine::AutomationHooks::ads({{"reward", c.reward}});
        ASSERT_TRUE(Ads_Core::IsRewardedAdReady());
        std::optional<bool> reward;
        Ads_Core::ShowRewarded([&](bool r) { reward = r; });
        Run(c.endsAfter - 0.2);
        EXPECT_FALSE(reward.has_value());
        Run(0.4);
        EXPECT_EQ(reward, c.reward);
        // Gives the slot time to load the ad that the next row needs.
        Run(6);
    }
}

TEST_F(HouseAdNetworkTest, NoFillAndNoNetworkAreLoadErrorsAndTheSlotTriesAgain) {
    // Set before the start, so that the very first load of both slots already fails.
    engine::AutomationHooks::ads({{"fill", false}});
    StartAds();
    Run(6);
    EXPECT_FALSE(Ads_Core::IsRewardedAdReady());
    EXPECT_TRUE(HasLog("House >> rewarded ad failed to load an ad with error : No fill", engine::LogLevel::Error));
    EXPECT_TRUE(HasLog("House >> interstitial ad failed to load an ad with error : No fill", engine::LogLevel::Error));

    // Fill is switched back on at the same time, so the missing connection is the only reason left
    // for the next failure.
    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    engine::AutomationHooks::ads({{"fill", true}});
    // Nothing here asks for a load: the slots try again by themselves within these 5 s, and once
    // more after the connection returns.
    Run(5);
    EXPECT_TRUE(HasLog("House >> rewarded ad failed to load an ad with error : Network error: no internet connection",
                       engine::LogLevel::Error));

    engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Run(5);
    EXPECT_TRUE(Ads_Core::IsRewardedAdReady());
    EXPECT_TRUE(Ads_Core::IsInterstitialReady());
}

TEST_F(HouseAdNetworkTest, FirstLaunchLoadsNoInterstitialButRewardedAdsWork) {
    StartAds(1);
    // Twice the usual wait, so the missing interstitial is not just a late one; the rewarded slot
    // proves that loading works.
    Run(12);
    EXPECT_FALSE(Ads_Core::IsInterstitialReady());
    EXPECT_TRUE(Ads_Core::IsRewardedAdReady());
    int afterAd = 0;
    // The request passes the checks but there is no ad, so afterAd still runs and nothing appears
    // on screen.
    Ads_Core::ShowInterstitial([&] { ++afterAd; });
    Frames(2);
    EXPECT_EQ(afterAd, 1);
    EXPECT_FALSE(HouseAd::Current());
}

TEST_F(HouseAdNetworkTest, MultiNetworkModuleFrontsTheHouseAdapter) {
    auto module = VQX::Core::ModuleFactory::Make(
        "AdManager", {{"AdNetworks", {{{"kind", "AdNetwork_Sdk"}, {"interstitialAdId", "i"}, {"rewardedAdId", "r"}}, {{"kind", "Other"}}}}});
    ASSERT_TRUE(module);
    auto* manager = dynamic_cast<VQX::Ads::AdManager*>(module.get());
    // The entry of unknown kind is logged and left out, and the known network beside it is kept.
    ASSERT_EQ(manager->AdNetworks.size(), 1u);
    EXPECT_TRUE(HasLog("AdManager : ignoring an ad network of unknown kind 'Other'", engine::LogLevel::Error));
    StartManager({module});
    Ads_Core::LevelStartedOnce = true;
    // No frame is needed here, unlike with the single-network module, whose slots appear only
    // after the first frames.
    ASSERT_TRUE(Ads_Core::RewardedAd);
    // The placement of the multiplexer, not the unit id "r", so callers reach the network's slot
    // through it.
    EXPECT_EQ(Ads_Core::RewardedAd->placement, "Default");
    Run(6);
    EXPECT_TRUE(Ads_Core::IsRewardedAdReady());
    std::optional<bool> reward;
    Ads_Core::ShowRewarded([&](bool r) { reward = r; });
    // Just past the ad's length of 3 s, so the tap closes an ad that has earned its reward.
    Run(3.2);
    TapClose();
    Frames(2);
    EXPECT_EQ(reward, true);
}

// The shipped module list names the single-network module with its ad units.
TEST_F(HouseAdNetworkTest, ShippedBuildDataMakesTheSingleNetworkModule) {
    const char* assets = std::getenv("PARLOR_TEST_ASSETS");
    // Skips the test, and does not fail it, where the assets folder is not configured.
    if (!assets) GTEST_SKIP() << "PARLOR_TEST_ASSETS is not set";
    auto modules = VQX::Core::VQXManager::LoadModules(std::string(assets) + "/config/modules.json");
    AdManager_Sdk* ads = nullptr;
    for (auto& m : modules)
        if (auto* a = dynamic_cast<AdManager_Sdk*>(m.get())) ads = a;
    ASSERT_TRUE(ads);
    // Loading the list is enough to make the module the current Ads_Core instance; no manager has
    // been started here.
    EXPECT_EQ(Ads_Core::Instance(), ads);
    EXPECT_FALSE(ads->interstitialAdId.empty());
    EXPECT_FALSE(ads->rewardedAdId.empty());
    EXPECT_EQ(ads->interstitialTimeInterval, 30);
    EXPECT_TRUE(ads->avoidAdsTillLevelStarts);
    EXPECT_TRUE(ads->avoidAdsOnFirstLaunch);
}

}  // namespace
