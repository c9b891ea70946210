#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/ads/AdNetwork.h"

namespace VQX::Ads {

// The ad network as one adapter of the multi-network ads module.
class AdNetwork_Sdk : public AdNetwork {
public:
    static constexpr const char* kKind = "AdNetwork_Sdk";

    // The adapter's own ad units (build data); a slot without one loads nothing and logs why.
    std::string interstitialAdId;
    std::string rewardedAdId;

    static std::shared_ptr<AdNetwork_Sdk> FromSettings(const nlohmann::json& settings);

    void StartLoadingInterstitial() override;
    void StartLoadingRewarded() override;
    void StartLoadingBanner() override {}
};

}  // namespace VQX::Ads
