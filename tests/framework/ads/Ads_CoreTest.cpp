#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "framework/ads/AdDelegateMultiplexer.h"
#include "framework/core/Dialogbox.h"
#include "tests/framework/ads/AdsTestSupport.h"

namespace {

using namespace ads_test;
using VQX::Ads::AdDelegate;
using VQX::Ads::AdDelegateMultiplexer;
using VQX::Ads::AdDelegateState;
using VQX::Ads::Ads_Core;

class Ads_CoreTest : public AdsFixture {
protected:
    // The framework dialog on screen, if any.
    static VQX::Core::Dialogbox* FindNotice() {
        std::vector<VQX::Core::Dialogbox*> all;
        for (auto& r : engine::World::Get().roots()) r->GetComponentsInChildren(all);
        return all.empty() ? nullptr : all.front();
    }

    std::shared_ptr<TestAdsModule> module = std::make_shared<TestAdsModule>();
    std::shared_ptr<FakeSlot> interstitial = std::make_shared<FakeSlot>("interstitial");
    std::shared_ptr<FakeSlot> rewarded = std::make_shared<FakeSlot>("rewarded");

    // A manager with the test module and both slots in place, levels already started.
    void StartWithSlots(const std::string& deviceModel = "Pixel 7") {
        // The manager goes first and the slots are assigned afterwards, because TestAdsModule
        // makes none of its own.
        StartManager({module}, 2, deviceModel);
        Ads_Core::Interstitial = interstitial;
        Ads_Core::RewardedAd = rewarded;
        Ads_Core::LevelStartedOnce = true;
    }
};

// Indexed by rule, in the order the checks must run. Entry 3 is only the start of its message; the
// time at which the cap ends follows it.
const char* const kCheckMessages[] = {
    "Ads module not initialized yet",
    "Ads are not allowed on TV",
    "Already another ad is showing. Try again after this ad finishes",
    "Ad will be allowed to display after ",
    "Ad won't display until player plays once",
};

// Row k breaks every rule from k on, so only the order of the checks decides which message is logged.
TEST_F(Ads_CoreTest, InterstitialChecksRunInOrderAndAfterAdAlwaysRunsOnce) {
    // Rows 0 to 4 are refused and row 5 breaks nothing. With failFrom 2, for example, a rewarded
    // ad is showing, the cap is running and no level has started, yet only message 2 may be
    // logged.
    for (int failFrom = 0; failFrom <= 5; ++failFrom) {
        SCOPED_TRACE("rules broken from " + std::to_string(failFrom + 1));
        ResetAll();
        module = std::make_shared<TestAdsModule>();
        interstitial = std::make_shared<FakeSlot>("interstitial");
        rewarded = std::make_shared<FakeSlot>("rewarded");
        // The tests treat this device model as a TV; rows 0 and 1 use it.
        StartWithSlots(failFrom <= 1 ? "AFTMM" : "Pixel 7");
        interstitial->ready = true;
        if (failFrom <= 0) Ads_Core::Interstitial.reset();
        // Sets the state directly, so the rule "another ad is showing" is broken without running a
        // real show.
        if (failFrom <= 2) rewarded->SetState(AdDelegateState::Showing);
        engine::DateTime capped = engine::Clock::Now().AddSeconds(60);
        if (failFrom <= 3) Ads_Core::nextInterstitialTime = capped;
        if (failFrom <= 4) Ads_Core::LevelStartedOnce = false;
        // Read after the rules are broken, so it holds either the 60-second cap or the untouched
        // starting value, and the comparison below works for both.
        engine::DateTime capBefore = Ads_Core::nextInterstitialTime;

        int afterAd = 0;
        Ads_Core::ShowInterstitial([&] { ++afterAd; });
        if (failFrom < 5) {
            EXPECT_EQ(afterAd, 1) << "a refused request runs afterAd at once";
            // Exactly one message for the first broken rule, and none for the later ones although
            // they are broken too.
            for (int rule = 0; rule < 5; ++rule) EXPECT_EQ(CountLog(kCheckMessages[rule]), rule == failFrom ? 1 : 0) << rule;
            if (failFrom == 3) {
                EXPECT_TRUE(HasLog(std::string(kCheckMessages[3]) + capped.ToString(), engine::LogLevel::Error));
            }
            EXPECT_EQ(interstitial->shows, 0);
            EXPECT_EQ(Ads_Core::nextInterstitialTime, capBefore) << "a refused request does not restart the cap";
        } else {
            EXPECT_EQ(interstitial->shows, 1);
            EXPECT_EQ(afterAd, 0) << "afterAd waits for the ad";
            interstitial->endShow = true;
            // The show and the sequence waiting for it are coroutines; they notice the flag and
            // finish only as frames are stepped.
            Frames(3);
            EXPECT_EQ(afterAd, 1);
        }
    }
}

TEST_F(Ads_CoreTest, NoAdsModuleStillRunsAfterAd) {
    StartManager({});
    int afterAd = 0;
    Ads_Core::ShowInterstitial([&] { ++afterAd; });
    // An optional tells a callback that got false from one that never ran.
    std::optional<bool> reward;
    Ads_Core::ShowRewarded([&](bool r) { reward = r; });
    EXPECT_EQ(afterAd, 1);
    EXPECT_TRUE(HasLog("Ads module not initialized yet", engine::LogLevel::Error));
    ASSERT_TRUE(reward.has_value());
    EXPECT_FALSE(*reward);
    EXPECT_FALSE(Ads_Core::IsInterstitialReady());
    EXPECT_FALSE(Ads_Core::IsRewardedAdReady());
}

TEST_F(Ads_CoreTest, FrequencyCapFollowsTheRemoteIntervalFromTheNextRestart) {
    auto remote = std::make_shared<FakeRemoteConfig>();
    StartManager({module, remote});
    Ads_Core::Interstitial = interstitial;
    Ads_Core::LevelStartedOnce = true;

    // Makes one attempt with a loaded slot and checks whether it was shown. The show starts inside
    // ShowInterstitial, so comparing the counter right after the call is enough. afterAd must run
    // once either way: at once on a refusal, after the ad otherwise.
    auto showOnce = [&](bool expectShown) {
        interstitial->ready = true;
        int afterAd = 0;
        int showsBefore = interstitial->shows;
        Ads_Core::ShowInterstitial([&] { ++afterAd; });
        if (interstitial->shows > showsBefore) {
            // Set only for a show that really runs; after a refusal the flag would stay set and
            // end the next show early.
            interstitial->endShow = true;
            Frames(3);
        }
        EXPECT_EQ(afterAd, 1);
        EXPECT_EQ(interstitial->shows > showsBefore, expectShown);
    };

    showOnce(true);
    engine::DateTime firstCap = Ads_Core::nextInterstitialTime;
    EXPECT_NEAR((firstCap - engine::Clock::Now()).TotalSeconds(), 30, 1) << "the module's default interval";

    engine::Clock::Advance(engine::TimeSpan::FromSeconds(10));
    showOnce(false);
    EXPECT_TRUE(HasLog("Ad will be allowed to display after " + firstCap.ToString(), engine::LogLevel::Error));

    // A later remote value applies from the next restart of the cap on.
    remote->Deliver({{"interstitial_time_interval", 60}});
    // 10 + 21 = 31 s since the first show, just past the 30 s cap. The ad is shown, so neither the
    // refused request at 10 s nor the delivered value of 60 has moved the running cap.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(21));
    showOnce(true);
    EXPECT_EQ(module->interstitialTimeInterval, 60);
    // The cap restarted with 60 s: 31 s after that show is refused, and 31 + 30 = 61 s is allowed.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(31));
    showOnce(false);
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(30));
    showOnce(true);

    // A slot with nothing ready still counts as an attempt and restarts the cap.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(61));
    // The last show cleared ready, so this attempt passes every check and finds no ad. The cap
    // must still end about 60 s after this moment.
    engine::DateTime before = engine::Clock::Now();
    int afterAd = 0;
    Ads_Core::ShowInterstitial([&] { ++afterAd; });
    Frames(3);
    EXPECT_EQ(afterAd, 1);
    EXPECT_GE((Ads_Core::nextInterstitialTime - before).TotalSeconds(), 59);

    // An explicit number of seconds replaces the module's interval for this restart.
    Ads_Core::ResetInterstitialTime(7);
    EXPECT_NEAR((Ads_Core::nextInterstitialTime - engine::Clock::Now()).TotalSeconds(), 7, 1);
}

TEST_F(Ads_CoreTest, RewardedCallbackPaths) {
    struct Case {
        const char* name;
        bool slot;
        bool ready;
        bool reward;
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {"no slot", false, false, false, false},
        {"slot without an ad", true, false, false, false},
        {"dismissed", true, true, false, false},
        {"rewarded", true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        module = std::make_shared<TestAdsModule>();
        rewarded = std::make_shared<FakeSlot>("rewarded");
        interstitial = std::make_shared<FakeSlot>("interstitial");
        StartWithSlots();
        interstitial->ready = true;
        if (!c.slot) Ads_Core::RewardedAd.reset();
        rewarded->ready = c.ready;
        rewarded->reward = c.reward;

        int calls = 0;
        std::optional<bool> got;
        Ads_Core::ShowRewarded([&](bool r) {
            ++calls;
            got = r;
        });
        if (c.ready) {
            EXPECT_EQ(calls, 0) << "nothing before the ad closes";
            EXPECT_FALSE(Ads_Core::CanShowInterstitial()) << "no interstitial over a rewarded ad";
            EXPECT_EQ(CountLog("Already another ad is showing. Try again after this ad finishes"), 1);
            Run(2);
            rewarded->endShow = true;
        }
        if (c.slot && !c.ready) {
            Run(1);
            EXPECT_EQ(calls, 0) << "not before the player has read the notice";
            auto* box = FindNotice();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->title, "Video Not Available");
            EXPECT_EQ(box->message, "The video is not available right now. Please try again later.");
            EXPECT_EQ(box->ok, "Okay");
            EXPECT_FALSE(box->btnCancel->gameObject().activeSelf()) << "a notice has one button";
            box->btnOk->onClick.Invoke();
        }
        Run(10);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(AdDelegate::OnAdFinished.size(), 0u) << "the caller is unsubscribed when its sequence ends";
        EXPECT_EQ(Ads_Core::nextInterstitialTime, engine::DateTime::MinValue()) << "rewarded ads leave the cap alone";
    }
}

TEST_F(Ads_CoreTest, ARewardedRequestWhileOneRunsIsRefusedAtOnceSoNothingPaysTwice) {
    StartWithSlots();
    rewarded->ready = true;
    rewarded->reward = true;
    std::vector<bool> first, second;
    Ads_Core::ShowRewarded([&](bool r) { first.push_back(r); });
    Ads_Core::ShowRewarded([&](bool r) { second.push_back(r); });
    EXPECT_EQ(second, std::vector<bool>{false}) << "answered at once";
    Run(1);
    rewarded->endShow = true;
    Run(1);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false}) << "the running ad's reward reaches its own caller only";

    // The same holds while the no-video notice is up, and a request after it runs normally.
    std::vector<bool> third, fourth;
    Ads_Core::ShowRewarded([&](bool r) { third.push_back(r); });
    Run(0.1);
    Ads_Core::ShowRewarded([&](bool r) { fourth.push_back(r); });
    EXPECT_EQ(fourth, std::vector<bool>{false});
    ASSERT_NE(FindNotice(), nullptr);
    FindNotice()->btnOk->onClick.Invoke();
    Run(0.1);
    EXPECT_EQ(third, std::vector<bool>{false});
    rewarded->ready = true;
    Ads_Core::ShowRewarded([&](bool r) { fourth.push_back(r); });
    Run(0.1);
    rewarded->endShow = true;
    Run(0.1);
    EXPECT_EQ(fourth, (std::vector<bool>{false, true}));
}

TEST_F(Ads_CoreTest, MultiplexerFrontsItsSlotsInArrayOrder) {
    StartManager({});
    std::vector<std::string> journal;
    auto a = std::make_shared<FakeSlot>("a", &journal);
    auto b = std::make_shared<FakeSlot>("b", &journal);
    auto c = std::make_shared<FakeSlot>("c", &journal);
    // Built without a placement or priority, so the checks below see the defaults, "Default" and
    // 1.
    auto mux = std::make_shared<AdDelegateMultiplexer>(std::vector<std::shared_ptr<AdDelegate>>{a, b, c});
    EXPECT_EQ(mux->placement, "Default");
    EXPECT_EQ(mux->priority, 1);

    mux->LoadAd();
    mux->StopLoading();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.load", "b.load", "c.load", "a.stop", "b.stop", "c.stop"}));
    journal.clear();

    EXPECT_FALSE(mux->IsReady());
    bool ended = false;
    // The lambda captures nothing, because a coroutine can outlive the lambda object that started
    // it. Both arguments are copied into the coroutine frame, so the multiplexer stays alive; done
    // must point to a variable that outlives the show.
    auto host = [](std::shared_ptr<AdDelegateMultiplexer> m, bool* done) -> engine::Routine {
        co_await m->ShowAd();
        *done = true;
    };
    // StartCoroutine runs the routine up to its first wait right away, so a show with nothing
    // ready is over before any frame is stepped.
    VQX::Core::VQXManager::Instance()->StartCoroutine(host(mux, &ended));
    EXPECT_TRUE(ended) << "nothing ready: the show ends at once";
    EXPECT_TRUE(journal.empty());

    // a stays empty, so the first ready slot in array order is b; c is ready too but must not be
    // shown.
    b->ready = c->ready = true;
    EXPECT_TRUE(mux->IsReady());
    ended = false;
    VQX::Core::VQXManager::Instance()->StartCoroutine(host(mux, &ended));
    EXPECT_EQ(journal, std::vector<std::string>{"b.show"});
    EXPECT_EQ(b->State(), AdDelegateState::Showing);
    // The showing state belongs to the slot behind the multiplexer, and the multiplexer itself
    // stays Free.
    EXPECT_EQ(mux->State(), AdDelegateState::Free);
    Frames(5);
    EXPECT_FALSE(ended);
    b->endShow = true;
    Frames(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(c->shows, 0);
    EXPECT_EQ(b->State(), AdDelegateState::Free);
    // a has priority 0 and the multiplexer 1, so a compares as the lower of the two.
    EXPECT_EQ(AdDelegate::Compare(*a, *mux), -1);
}

TEST_F(Ads_CoreTest, LoadingSwitchesFromDeviceLaunchAndRemoteConfiguration) {
    struct Case {
        const char* name;
        int launch;
        const char* model;
        bool avoidFirstLaunch;
        nlohmann::json remote;
        std::vector<std::string> expected;
    };
    // A null remote value means that nothing is delivered and the defaults hold. The first-launch
    // rule turns off interstitials alone, while a TV turns off all three. The lower-case model
    // shows that the TV check ignores case, and launch 3 keeps the first-launch rule out of the
    // last two rows.
    const Case cases[] = {
        {"second launch", 2, "Pixel 7", true, nlohmann::json(), {"interstitial:on", "rewarded:on", "banner:on"}},
        {"first launch", 1, "Pixel 7", true, nlohmann::json(), {"interstitial:off", "rewarded:on", "banner:on"}},
        {"first launch allowed", 1, "Pixel 7", false, nlohmann::json(), {"interstitial:on", "rewarded:on", "banner:on"}},
        {"fire tv", 3, "aftmm", true, nlohmann::json(), {"interstitial:off", "rewarded:off", "banner:off"}},
        {"switched off remotely", 3, "Pixel 7", true,
         {{"enable_interstitial_ads", false}, {"enable_rewarded_ads", false}, {"enable_banner_ads", false}},
         {"interstitial:off", "rewarded:off", "banner:off"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        module = std::make_shared<TestAdsModule>();
        module->avoidAdsOnFirstLaunch = c.avoidFirstLaunch;
        auto remote = std::make_shared<FakeRemoteConfig>();
        StartManager({module, remote}, c.launch, c.model);
        // Delivered before the Init calls below, since they decide each switch when they run.
        if (!c.remote.is_null()) remote->Deliver(c.remote);
        // These static calls work out each switch and pass it to the module's override. No frame
        // has been stepped, so calls must hold just these three entries in this order.
        Ads_Core::InitInterstitialAds();
        Ads_Core::InitRewardedAds();
        Ads_Core::InitBannerAds();
        EXPECT_EQ(module->calls, c.expected);
    }
}

TEST_F(Ads_CoreTest, SettingsFromBuildDataKeepDefaultsForBadValues) {
    TestAdsModule m;
    // "no" is a string where a boolean is expected: that one setting is skipped and logged, while
    // the two valid ones beside it still apply.
    m.ApplySettings({{"avoidAdsTillLevelStarts", false}, {"interstitialTimeInterval", 45}, {"avoidAdsOnFirstLaunch", "no"}});
    EXPECT_FALSE(m.avoidAdsTillLevelStarts);
    EXPECT_EQ(m.interstitialTimeInterval, 45);
    EXPECT_TRUE(m.avoidAdsOnFirstLaunch);
    // A number, but a negative one, so it is refused as well; the interval keeps the 45 set before
    // and does not return to its default.
    m.ApplySettings({{"interstitialTimeInterval", -3}});
    EXPECT_EQ(m.interstitialTimeInterval, 45);
    EXPECT_TRUE(HasLog("Ads_Core : ignoring setting avoidAdsOnFirstLaunch (expected true or false)", engine::LogLevel::Error));
}

}  // namespace
