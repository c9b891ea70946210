#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ads/Ads_Core.h"

namespace VQX::Ads {

// The ads module that uses one ad network directly.
class AdManager_Sdk : public Ads_Core {
public:
    static constexpr const char* kKind = "AdManager_Sdk";

    AdManager_Sdk() { name = kKind; }

    std::string interstitialAdId;
    std::string rewardedAdId;
    std::vector<std::string> testDevices;
    // Set when the SDK reports that its start-up finished.
    bool isInitialized = false;

    // Build data: the Ads_Core settings plus "interstitialAdId", "rewardedAdId" and "testDevices".
    static std::shared_ptr<AdManager_Sdk> FromSettings(const nlohmann::json& settings);

    void Init(Core::VQXManager& manager) override;
    void InitInterstitial(bool enabled) override;
    void InitRewarded(bool enabled) override;
    void InitBanner(bool enabled) override { (void)enabled; }

    // The ad unit a slot of this kind loads from: the network's test unit in a debug build.
    std::string UnitId(bool interstitial) const;

private:
    static engine::Routine WaitForStart(AdManager_Sdk* self, double initAt);
    // Lets a late SDK callback tell that this module is gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace VQX::Ads
