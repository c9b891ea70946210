#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "framework/ads/AdDelegate.h"
#include "framework/ads/BannerDelegate.h"
#include "framework/core/Module.h"

namespace VQX::Ads {

// Base of every ads module: the slots every game shows ads through, the rules that decide whether
// an interstitial may be shown now, and the frequency cap between interstitials.
class Ads_Core : public Core::Module {
public:
    Ads_Core();
    ~Ads_Core() override;

    // Build data settings.
    bool avoidAdsTillLevelStarts = true;  // no interstitial until a level has been started once in this process
    bool avoidAdsOnFirstLaunch = true;    // no interstitial is loaded during the app's first launch
    int interstitialTimeInterval = 30;    // seconds between interstitials unless remote configuration says otherwise
    bool enableTestAds = false;           // the editor's test ads; this desktop build has no editor

    // Reads the settings above from a build data object; a missing or mistyped field keeps its default (reported in the log).
    void ApplySettings(const nlohmann::json& settings);

    // The installed ads module (the one loaded last), or nullptr.
    static Ads_Core* Instance() { return instance_; }

    static inline std::shared_ptr<AdDelegate> Interstitial;
    static inline std::shared_ptr<AdDelegate> RewardedAd;
    static inline std::shared_ptr<BannerDelegate> Banner;
    // Set by the analytics level-start call; never goes back to false in a process.
    static inline bool LevelStartedOnce = false;
    // The earliest time of the next interstitial; the minimum date at start, so the first one does not wait.
    static inline engine::DateTime nextInterstitialTime = engine::DateTime::MinValue();

    // The concrete module creates its slots, starts loading them when enabled and stores them above.
    virtual void InitInterstitial(bool enabled) { (void)enabled; }
    virtual void InitRewarded(bool enabled) { (void)enabled; }
    virtual void InitBanner(bool enabled) { (void)enabled; }

    // Shows an interstitial if the rules allow; `afterAd` runs exactly once when the sequence ends.
    static void ShowInterstitial(std::function<void()> afterAd = nullptr);
    // Shows a rewarded ad; `afterAd(reward)` runs exactly once in every case: after a shown ad with
    // whether it was earned; with false at once when there is no rewarded slot or another rewarded
    // request is still running; with false after the "Video Not Available" notice when the slot holds
    // no ready ad. Callers need no guard or readiness check of their own.
    static void ShowRewarded(std::function<void(bool)> afterAd);
    static constexpr const char* kNoVideoTitle = "Video Not Available";
    static constexpr const char* kNoVideoText = "The video is not available right now. Please try again later.";
    static constexpr const char* kNoVideoButton = "Okay";
    // A rewarded request is running (its notice or its ad).
    static bool RewardedRunning() { return rewardedRunning_; }
    static bool IsInterstitialReady();
    static bool IsRewardedAdReady();
    static bool CanShowInterstitial();
    static bool CanShowBanner();
    // Restarts the frequency cap: the next interstitial waits `seconds` (the current interval when not above 0).
    static void ResetInterstitialTime(int seconds);

    static void RegisterBannerSceneLocation(const std::string& location, Position position, std::shared_ptr<BannerDelegate> banner);
    static void RegisterSceneLocation(const std::string& location);

    // The "enable_..." switches are read once, when the slots are set up, so that waits for the remote
    // configuration: until it has completed or kRemoteConfigWaitSeconds (unscaled) after `waitStartedAt`.
    static constexpr double kRemoteConfigWaitSeconds = 5;
    // True when no remote configuration is installed, it has completed, or the wait is over.
    static bool RemoteSwitchesSettled(double waitStartedAt);
    // Waits (a routine step) until RemoteSwitchesSettled; logs once when the wait ran out.
    static engine::Routine WaitForRemoteSwitches(double waitStartedAt);

    // Called by the concrete module once its network is ready (and the remote switches have settled).
    static void InitInterstitialAds();
    static void InitRewardedAds();
    static void InitBannerAds();

    // The steps the static show calls run on the framework manager.
    static engine::Routine InterstitialSequence(std::function<void()> afterAd);
    static engine::Routine RewardedSequence(std::function<void(bool)> afterAd);

    // Time limit of the "Please Wait..." overlay around a show; it never cuts the show short.
    static constexpr float kOverlayTimeLimit = 5.0f;

    // Back to the state of a new process (tests).
    static void ResetForTests();

private:
    static inline Ads_Core* instance_ = nullptr;
    static inline bool rewardedRunning_ = false;
};

}  // namespace VQX::Ads
