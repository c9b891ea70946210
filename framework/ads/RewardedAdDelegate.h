#pragma once
#include "framework/ads/SdkAdDelegate.h"

namespace VQX::Ads {

// The ad network's rewarded slot: like the interstitial slot, and it reports whether the viewer earned the reward.
class RewardedAdDelegate : public SdkAdDelegate {
public:
    RewardedAdDelegate(std::string placement, int32_t priority)
        : SdkAdDelegate(Sdk::AdKind::Rewarded, std::move(placement), priority) {}

    // The viewer earned the reward during the current show.
    bool grantReward = false;

    void StartLoading() override;
    engine::Routine ShowAd() override;
    // The rewarded loop runs for as long as the app runs.
    void StopLoading() override {}

private:
    static engine::Routine LoadLoop(std::shared_ptr<RewardedAdDelegate> self);
    static engine::Routine Show(std::shared_ptr<RewardedAdDelegate> self);
    bool looping_ = false;
};

}  // namespace VQX::Ads
