/*
 * Takes interstitial and rewarded ad slots through loading, showing and closing against a fake SDK
 * that stores each load request until the test answers it. Make creates a slot and starts its
 * loading loop, Run and Frames let time and coroutines advance, Fill or Fail answers a request by
 * its index, and StartShow begins a show. The test then plays the SDK's part by calling the ad's
 * reward or closing callbacks, and the fixture gathers the started and finished events for
 * comparison.
 */
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/ads/InterstitialAdDelegate.h"
#include "framework/ads/RewardedAdDelegate.h"
#include "tests/framework/ads/AdsTestSupport.h"

namespace {

using namespace ads_test;
using VQX::Ads::AdDelegate;
using VQX::Ads::AdDelegateState;
using VQX::Ads::InterstitialAdDelegate;
using VQX::Ads::RewardedAdDelegate;
using VQX::Ads::SdkAdDelegate;
namespace Sdk = VQX::Ads::Sdk;

// Show only records that it was called and keeps the reward callback. The ad stays open until the
// test calls one of the OnAdFullScreenContent callbacks, so the test decides how and when a show
// ends.
class FakeAd : public Sdk::FullScreenAd {
public:
    explicit FakeAd(Sdk::AdKind kind) : kind_(kind) {}
    Sdk::AdKind Kind() const override { return kind_; }
    // One ad serves one show: after Show or Destroy this stays false, since nothing sets the flags
    // back.
    bool CanShowAd() const override { return !shown && !destroyed; }
    void Show(std::function<void()> onReward) override {
        shown = true;
        reward = std::move(onReward);
    }
    void Destroy() override { destroyed = true; }
    std::string GetResponseInfo() const override { return "fake-response"; }

    bool shown = false;
    bool destroyed = false;
    std::function<void()> reward;

private:
    Sdk::AdKind kind_;
};

// An SDK that keeps every load request for the test to answer.
class FakeSdk : public Sdk::AdSdk {
public:
    struct Request {
        Sdk::AdKind kind;
        std::string unit;
        Sdk::LoadCallback answer;
    };
    // Answered requests stay in the list, so an index is the order of asking and the size counts
    // the loads asked for so far.
    std::vector<Request> requests;

    std::string NetworkName() const override { return "Fake"; }
    void SetRequestConfiguration(const std::vector<std::string>&) override {}
    void Initialize(std::function<void(std::vector<Sdk::AdapterStatus>)> cb) override { cb({{"Fake", true}}); }
    void Load(Sdk::AdKind kind, const std::string& unit, const Sdk::AdRequest&, Sdk::LoadCallback cb) override {
        requests.push_back({kind, unit, std::move(cb)});
    }
    std::string TestAdUnitId(Sdk::AdKind) const override { return "fake-test"; }

    // Hands the slot an ad of the kind it asked for and returns the same object, so the test can
    // close it later.
    std::shared_ptr<FakeAd> Fill(size_t i) {
        auto ad = std::make_shared<FakeAd>(requests.at(i).kind);
        requests.at(i).answer(ad, std::nullopt);
        return ad;
    }
    void Fail(size_t i, const std::string& message) { requests.at(i).answer(nullptr, Sdk::AdError{3, message}); }
};

class SlotTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Sdk::AdSdk::SetShared(sdk);
        StartManager({});
        startedToken = AdDelegate::OnAdStarted.Add([this] { ++started; });
        finishedToken = AdDelegate::OnAdFinished.Add([this](bool r) { finished.push_back(r); });
    }

    template <class Slot>
    std::shared_ptr<Slot> Make(const std::string& unit) {
        auto slot = std::make_shared<Slot>(unit, 0);
        slot->StartLoading();
        return slot;
    }

    // Runs the slot's show as the ads core would; `done` turns true when it ends.
    void StartShow(const std::shared_ptr<AdDelegate>& slot) {
        // Cleared before the coroutine starts: a show with no loaded ad ends inside
        // StartCoroutine, and a later reset would wipe out its true.
        done = false;
        // Slot and flag are parameters because a coroutine copies those into its frame. Captures
        // would live in the lambda object, which is gone once StartShow returns while the show is
        // still waiting.
        auto run = [](std::shared_ptr<AdDelegate> s, bool* flag) -> engine::Routine {
            co_await s->ShowAd();
            *flag = true;
        };
        VQX::Core::VQXManager::Instance()->StartCoroutine(run(slot, &done));
    }

    std::shared_ptr<FakeSdk> sdk = std::make_shared<FakeSdk>();
    int started = 0;
    std::vector<bool> finished;
    bool done = false;
    VQX::Ads::AdEvent<>::Token startedToken{};
    VQX::Ads::AdEvent<bool>::Token finishedToken{};
};

TEST_F(SlotTest, InterstitialCyclesFreeLoadingShowingFreeAndLoadsAgain) {
    auto slot = Make<InterstitialAdDelegate>("unit-i");
    EXPECT_TRUE(slot->IsCaching);
    // The period is about 5: at 4.9 nothing has been asked, and 0.2 more, 5.1 in total, takes the
    // loop past its first tick.
    Run(4.9);
    EXPECT_TRUE(sdk->requests.empty()) << "the first request waits one loop period";
    Run(0.2);
    ASSERT_EQ(sdk->requests.size(), 1u);
    EXPECT_EQ(sdk->requests[0].unit, "unit-i");
    EXPECT_EQ(slot->State(), AdDelegateState::Loading);
    EXPECT_TRUE(HasLog("Fake >> Loading interstitial ad.", engine::LogLevel::Info));

    auto ad = sdk->Fill(0);
    EXPECT_TRUE(HasLog("Fake >> Interstitial ad loaded with response : fake-response", engine::LogLevel::Info));
    EXPECT_TRUE(slot->IsReady());
    EXPECT_EQ(slot->State(), AdDelegateState::Loading) << "a loaded ad waits in Loading";
    // Long enough for two more ticks, so a loop that ignored the waiting ad would have asked
    // again.
    Run(12);
    EXPECT_EQ(sdk->requests.size(), 1u) << "no new request while an ad waits";

    StartShow(slot);
    EXPECT_TRUE(ad->shown);
    EXPECT_EQ(slot->State(), AdDelegateState::Showing);
    EXPECT_EQ(started, 1);
    Run(3);
    EXPECT_FALSE(done);

    ad->OnAdFullScreenContentClosed();
    EXPECT_TRUE(HasLog("Fake >> Interstitial Ad closed.", engine::LogLevel::Info));
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(slot->State(), AdDelegateState::Free);

    Run(5.1);
    ASSERT_EQ(sdk->requests.size(), 2u) << "a new load within one loop period after the show";
    EXPECT_TRUE(ad->destroyed) << "the shown ad is released before the next load";

    slot->StopLoading();
    EXPECT_FALSE(slot->IsCaching);
    // Request 1 was still open when loading stopped. A failure normally leads to a retry, and the
    // 20 below leaves room for several ticks to show that none comes.
    sdk->Fail(1, "No fill");
    Run(20);
    EXPECT_EQ(sdk->requests.size(), 2u) << "a stopped slot requests nothing more";
}

// A failed load frees the slot, so the next tick asks again instead of leaving the kind dead until restart.
TEST_F(SlotTest, FailedLoadIsLoggedAndRetriedOnTheNextTick) {
    struct Case {
        Sdk::AdKind kind;
        const char* message;
    };
    const Case cases[] = {
        {Sdk::AdKind::Interstitial, "Fake >> interstitial ad failed to load an ad with error : No fill"},
        {Sdk::AdKind::Rewarded, "Fake >> rewarded ad failed to load an ad with error : No fill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Both cases share one fake, so the list is emptied to make the indexes start at 0 again.
        sdk->requests.clear();
        std::shared_ptr<SdkAdDelegate> slot;
        if (c.kind == Sdk::AdKind::Interstitial) slot = Make<InterstitialAdDelegate>("unit");
        else slot = Make<RewardedAdDelegate>("unit");
        Run(5.1);
        ASSERT_EQ(sdk->requests.size(), 1u);
        sdk->Fail(0, "No fill");
        EXPECT_TRUE(HasLog(c.message, engine::LogLevel::Error));
        EXPECT_EQ(slot->State(), AdDelegateState::Free);
        EXPECT_FALSE(slot->IsReady());
        // The first tick came by 5.1, so 5 more, 10.1 in total, reaches the second tick.
        Run(5);
        ASSERT_EQ(sdk->requests.size(), 2u);
        sdk->Fill(1);
        EXPECT_TRUE(slot->IsReady());
        // Ends this slot's loop, which could otherwise add requests to the list the next case
        // counts.
        slot->StopLoading();
    }
}

TEST_F(SlotTest, RewardedReportsTheRewardOnlyWhenEarnedBeforeClosing) {
    struct Case {
        const char* name;
        bool earn;
        bool failToOpen;
        bool expected;
    };
    const Case cases[] = {
        {"closed before the reward", false, false, false},
        {"watched to the reward", true, false, true},
        {"failed to open", false, true, false},
    };
    auto slot = Make<RewardedAdDelegate>("unit-r");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        finished.clear();
        Run(5.1);
        ASSERT_FALSE(sdk->requests.empty());
        // The same slot runs all the cases and the list keeps growing, so the open request is the
        // last one.
        auto ad = sdk->Fill(sdk->requests.size() - 1);
        StartShow(slot);
        EXPECT_EQ(slot->State(), AdDelegateState::Showing);
        if (c.earn) {
            ASSERT_TRUE(ad->reward);
            ad->reward();
            // The flag is set while the ad is still open; the finished event reports true for this
            // case and false for the other two.
            EXPECT_TRUE(slot->grantReward);
            EXPECT_TRUE(HasLog("Fake >> Grant Reward.", engine::LogLevel::Info));
        }
        if (c.failToOpen) {
            ad->OnAdFullScreenContentFailed(Sdk::AdError{1, "boom"});
            EXPECT_TRUE(HasLog("Fake >> Rewarded ad failed to open with error : boom", engine::LogLevel::Error));
        } else {
            ad->OnAdFullScreenContentClosed();
            EXPECT_TRUE(HasLog("Fake >> Rewarded Ad closed.", engine::LogLevel::Info));
        }
        Frames(2);
        EXPECT_TRUE(done);
        EXPECT_EQ(finished, std::vector<bool>{c.expected});
        EXPECT_EQ(slot->State(), AdDelegateState::Free);
    }
}

TEST_F(SlotTest, ShowWithoutALoadedAdEndsAtOnceWithoutEvents) {
    auto interstitial = Make<InterstitialAdDelegate>("i");
    auto rewarded = Make<RewardedAdDelegate>("r");
    for (std::shared_ptr<AdDelegate> slot : {std::shared_ptr<AdDelegate>(interstitial), std::shared_ptr<AdDelegate>(rewarded)}) {
        // Make has sent no request yet, since no time has run. The show must end within this call,
        // without a frame passing.
        StartShow(slot);
        EXPECT_TRUE(done);
        EXPECT_EQ(slot->State(), AdDelegateState::Free);
    }
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(finished.empty());
}

// A real SDK answers on its own threads; the slot must only change on the main thread's next drain.
TEST_F(SlotTest, AnswersFromAnotherThreadApplyOnTheMainThread) {
    auto slot = Make<InterstitialAdDelegate>("unit");
    Run(5.1);
    ASSERT_EQ(sdk->requests.size(), 1u);
    std::shared_ptr<FakeAd> ad;
    // After join the answer has been given, so a slot that is not ready shows the answer is
    // queued, not late. On the main thread, Fill makes the slot ready without a frame.
    std::thread([&] { ad = sdk->Fill(0); }).join();
    EXPECT_FALSE(slot->IsReady()) << "not before the main thread runs the answer";
    Frames(1);
    EXPECT_TRUE(slot->IsReady());

    StartShow(slot);
    std::thread([&] { ad->OnAdFullScreenContentClosed(); }).join();
    EXPECT_EQ(slot->State(), AdDelegateState::Showing);
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(slot->State(), AdDelegateState::Free);
}

}  // namespace
