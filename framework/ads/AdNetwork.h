#pragma once
#include <memory>

#include "framework/ads/AdDelegate.h"
#include "framework/ads/BannerDelegate.h"

namespace VQX::Ads {

class AdManager;

// The adapter of one ad network for the multi-network ads module.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    std::shared_ptr<AdDelegate> Interstitial;
    std::shared_ptr<AdDelegate> RewardedAd;
    std::shared_ptr<BannerDelegate> Banner;
    AdManager* adManager = nullptr;

    virtual void Init(AdManager& manager) { adManager = &manager; }
    virtual void StartLoadingInterstitial() = 0;
    virtual void StartLoadingRewarded() = 0;
    virtual void StartLoadingBanner() = 0;
};

}  // namespace VQX::Ads
