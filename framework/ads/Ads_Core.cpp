#include "framework/ads/Ads_Core.h"

#include <memory>

#include "engine/process/ProcessReset.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "framework/core/AsyncOperationUI.h"
#include "framework/core/Dialogbox.h"
#include "framework/core/PlayerInfo.h"
#include "framework/core/VQXManager.h"
#include "framework/remote/RC_Variable.h"
#include "framework/remote/RemoteConfig_Core.h"

namespace VQX::Ads {

using Core::VQXManager;
using RemoteConfig::RC_Variable;

namespace {
void BadSetting(const std::string& field, const char* expected) {
    engine::Log::Error("Ads_Core : ignoring setting " + field + " (expected " + expected + ")");
}

// Keeps a rewarded caller subscribed for exactly the length of its own sequence, also when the
// sequence is stopped half-way with its host.
struct FinishedSubscription {
    AdEvent<bool>::Token token;
    explicit FinishedSubscription(std::function<void(bool)> fn) : token(AdDelegate::OnAdFinished.Add(std::move(fn))) {}
    ~FinishedSubscription() { AdDelegate::OnAdFinished.Remove(token); }
    // A copy would remove the same token a second time and end the subscription early.
    FinishedSubscription(const FinishedSubscription&) = delete;
    FinishedSubscription& operator=(const FinishedSubscription&) = delete;
};
}  // namespace

// The newest module becomes the current one. The scene hook is a static function, so it does not
// depend on this object's lifetime.
Ads_Core::Ads_Core() {
    instance_ = this;
    VQXManager::sceneLocationChanged = &Ads_Core::RegisterSceneLocation;
}

Ads_Core::~Ads_Core() {
    // When a replacement was constructed before this module is destroyed, the pointer already
    // belongs to the newer one and must stay.
    if (instance_ == this) instance_ = nullptr;
}

void Ads_Core::ApplySettings(const nlohmann::json& s) {
    if (!s.is_object()) return;
    auto flag = [&](const char* field, bool& out) {
        if (!s.contains(field)) return;
        if (s[field].is_boolean()) out = s[field].get<bool>();
        else BadSetting(field, "true or false");
    };
    flag("avoidAdsTillLevelStarts", avoidAdsTillLevelStarts);
    flag("avoidAdsOnFirstLaunch", avoidAdsOnFirstLaunch);
    flag("enableTestAds", enableTestAds);
    if (s.contains("interstitialTimeInterval")) {
        const auto& v = s["interstitialTimeInterval"];
        // The type is tested first because get would throw on text, and the range is tested as
        // long long before narrowing to int. 86400 passes; 86401, -1 and 30.5 are reported and
        // keep the old value.
        if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 86400)
            interstitialTimeInterval = v.get<int>();
        else
            BadSetting("interstitialTimeInterval", "whole seconds from 0 to 86400");
    }
}

void Ads_Core::ShowInterstitial(std::function<void()> afterAd) {
    VQXManager::Instance()->StartCoroutine(InterstitialSequence(std::move(afterAd)));
}

void Ads_Core::ShowRewarded(std::function<void(bool)> afterAd) {
    VQXManager::Instance()->StartCoroutine(RewardedSequence(std::move(afterAd)));
}

engine::Routine Ads_Core::InterstitialSequence(std::function<void()> afterAd) {
    if (CanShowInterstitial()) {
        auto slot = Interstitial;  // held for the whole show
        auto* overlay = Core::AsyncOperationUI::Show(slot->ShowAd(), nullptr, kOverlayTimeLimit);
        co_await overlay->Run();
        // Also after an attempt whose slot had no ad ready: the cap restarts either way.
        ResetInterstitialTime(0);
    }
    // Outside the check, so a caller waiting to continue the game also goes on when the rules
    // refuse the ad.
    if (afterAd) afterAd();
}

engine::Routine Ads_Core::RewardedSequence(std::function<void(bool)> afterAd) {
    // One rewarded request at a time: OnAdFinished is class-wide, so a second one running
    // alongside would be paid by the first one's ad.
    if (rewardedRunning_) {
        if (afterAd) afterAd(false);
        co_return;
    }
    auto slot = RewardedAd;
    if (!slot) {
        if (afterAd) afterAd(false);
        co_return;
    }
    // Held for the notice or the show only, so a caller may ask again from its own afterAd.
    struct Running {
        Running() { rewardedRunning_ = true; }
        ~Running() { rewardedRunning_ = false; }
    };
    if (!slot->IsReady()) {
        {
            Running running;
            auto notice = Core::Dialogbox::ShowNoticeAsync(kNoVideoTitle, kNoVideoText, kNoVideoButton, nullptr);
            co_await notice;
        }
        if (afterAd) afterAd(false);
        co_return;
    }
    // Reported exactly once: by the ad's own finish, or as no reward when the show ended without one.
    auto reported = std::make_shared<bool>(false);
    {
        Running running;
        FinishedSubscription subscription([afterAd, reported](bool reward) {
            if (*reported) return;
            *reported = true;
            if (afterAd) afterAd(reward);
        });
        auto* overlay = Core::AsyncOperationUI::Show(slot->ShowAd(), nullptr, kOverlayTimeLimit);
        co_await overlay->Run();
    }
    if (!*reported) {
        *reported = true;
        if (afterAd) afterAd(false);
    }
}

bool Ads_Core::IsInterstitialReady() { return Interstitial && Interstitial->IsReady(); }

bool Ads_Core::IsRewardedAdReady() { return RewardedAd && RewardedAd->IsReady(); }

bool Ads_Core::CanShowInterstitial() {
    if (!instance_ || !Interstitial) {
        engine::Log::Error("Ads module not initialized yet");
        return false;
    }
    if (VQXManager::IsFireTV()) {
        engine::Log::Info("Ads are not allowed on TV");
        return false;
    }
    if (RewardedAd && RewardedAd->State() == AdDelegateState::Showing) {
        engine::Log::Info("Already another ad is showing. Try again after this ad finishes");
        return false;
    }
    // The end of the cap is inclusive: with a cap until 12:00:30, a request at exactly 12:00:30
    // passes.
    if (nextInterstitialTime > engine::Clock::Now()) {
        engine::Log::Error("Ad will be allowed to display after " + nextInterstitialTime.ToString());
        return false;
    }
    if (instance_->avoidAdsTillLevelStarts && !LevelStartedOnce) {
        engine::Log::Error("Ad won't display until player plays once");
        return false;
    }
    return true;
}

bool Ads_Core::CanShowBanner() {
    if (!instance_ || !Banner) {
        engine::Log::Error("Banner Ads not initialized yet");
        return false;
    }
    if (VQXManager::IsFireTV()) {
        engine::Log::Info("Ads are not allowed on TV");
        return false;
    }
    return true;
}

void Ads_Core::ResetInterstitialTime(int seconds) {
    int fallback = instance_ ? instance_->interstitialTimeInterval : 30;
    int interval = RC_Variable<int32_t>::Get("interstitial_time_interval").Value(fallback);
    // The value in use is written back and becomes the next fallback. With a stored 30 and a
    // remote 45, a call with 0 sets the cap to now + 45 s and stores 45; a call with 10 also
    // stores 45 but waits only 10 s.
    if (instance_) instance_->interstitialTimeInterval = interval;
    nextInterstitialTime = engine::Clock::Now() + engine::TimeSpan::FromSeconds(seconds > 0 ? seconds : interval);
}

void Ads_Core::RegisterBannerSceneLocation(const std::string& location, Position position, std::shared_ptr<BannerDelegate> banner) {
    if (location.empty()) return;
    // A null banner is allowed: the location then uses the shared Banner slot. Registering a
    // location again replaces both entries.
    BannerDelegate::SceneLocationToBanner[location] = std::move(banner);
    BannerDelegate::SceneLocationToPosition[location] = position;
    // The scene may already be at this location, in which case no change event would come to show
    // the banner.
    if (location == VQXManager::CurrentSceneLocation()) RegisterSceneLocation(location);
}

void Ads_Core::RegisterSceneLocation(const std::string& location) {
    // The local copy keeps the banner alive if Hide leads to TriggerBannerHidden, which resets
    // ActiveBanner.
    if (auto active = BannerDelegate::ActiveBanner) active->Hide();
    if (location.empty()) return;
    auto pos = BannerDelegate::SceneLocationToPosition.find(location);
    // Without a registered position the location shows no banner, and the previous one stays
    // hidden.
    if (pos == BannerDelegate::SceneLocationToPosition.end()) return;
    std::shared_ptr<BannerDelegate> banner;
    if (auto it = BannerDelegate::SceneLocationToBanner.find(location); it != BannerDelegate::SceneLocationToBanner.end())
        banner = it->second;
    if (!banner) banner = Banner;
    if (!banner) return;
    if (CanShowBanner()) banner->Show(pos->second);
}

bool Ads_Core::RemoteSwitchesSettled(double waitStartedAt) {
    // With no remote configuration installed there is nothing to wait for.
    if (!RemoteConfig::RemoteConfig_Core::Instance() || RemoteConfig::RemoteConfig_Core::IsInitialized()) return true;
    // A wait started at 2.0 s is over from 7.0 s on.
    return engine::Time::realtimeSinceStartup - waitStartedAt >= kRemoteConfigWaitSeconds;
}

engine::Routine Ads_Core::WaitForRemoteSwitches(double waitStartedAt) {
    if (RemoteSwitchesSettled(waitStartedAt)) co_return;
    auto settled = engine::Wait::Until([waitStartedAt] { return RemoteSwitchesSettled(waitStartedAt); });
    co_await settled;
    if (!RemoteConfig::RemoteConfig_Core::IsInitialized())
        engine::Log::Warning("Ads_Core : no remote configuration after 5 seconds; the ad switches keep their defaults");
}

void Ads_Core::InitInterstitialAds() {
    if (!instance_) return;
    // With avoidAdsOnFirstLaunch set, launch count 1 gives false and 2 lets the remote switch
    // decide. The result is passed on even when false, so the module can still create its slot.
    bool enabled = !VQXManager::IsFireTV() && (!instance_->avoidAdsOnFirstLaunch || Core::PlayerInfo::LaunchCount() >= 2) &&
                   RC_Variable<bool>::Get("enable_interstitial_ads").Value(true);
    instance_->InitInterstitial(enabled);
}

void Ads_Core::InitRewardedAds() {
    if (!instance_) return;
    bool enabled = !VQXManager::IsFireTV() && RC_Variable<bool>::Get("enable_rewarded_ads").Value(true);
    instance_->InitRewarded(enabled);
}

void Ads_Core::InitBannerAds() {
    if (!instance_) return;
    bool enabled = !VQXManager::IsFireTV() && RC_Variable<bool>::Get("enable_banner_ads").Value(true);
    instance_->InitBanner(enabled);
}

void Ads_Core::ResetForTests() {
    Interstitial.reset();
    RewardedAd.reset();
    Banner.reset();
    rewardedRunning_ = false;
    LevelStartedOnce = false;
    nextInterstitialTime = engine::DateTime::MinValue();
    AdDelegate::OnAdStarted.Clear();
    AdDelegate::OnAdFinished.Clear();
    BannerDelegate::OnBannerShown.Clear();
    BannerDelegate::OnBannerHidden.Clear();
    BannerDelegate::SceneLocationToBanner.clear();
    BannerDelegate::SceneLocationToPosition.clear();
    BannerDelegate::ActiveBanner.reset();
}

}  // namespace VQX::Ads

PARLOR_PROCESS_RESET("ads", Framework, VQX::Ads::Ads_Core::ResetForTests())
