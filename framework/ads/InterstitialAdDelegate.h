#pragma once
#include "framework/ads/SdkAdDelegate.h"

namespace VQX::Ads {

// The ad network's interstitial slot: keeps one ad loaded in the background and shows it on request.
class InterstitialAdDelegate : public SdkAdDelegate {
public:
    InterstitialAdDelegate(std::string placement, int32_t priority)
        : SdkAdDelegate(Sdk::AdKind::Interstitial, std::move(placement), priority) {}

    // The background loading loop runs.
    bool IsCaching = false;

    void StartLoading() override;
    engine::Routine ShowAd() override;
    void StopLoading() override { StopCaching(); }
    void StopCaching() { IsCaching = false; }

private:
    static engine::Routine CacheLoop(std::shared_ptr<InterstitialAdDelegate> self);
    static engine::Routine Show(std::shared_ptr<InterstitialAdDelegate> self);
};

}  // namespace VQX::Ads
