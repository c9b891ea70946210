#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ads/Ads_Core.h"
#include "framework/ads/AdNetwork.h"

namespace VQX::Ads {

// The ads module fed by several network adapters; their slots are fronted by one multiplexer per kind.
class AdManager : public Ads_Core {
public:
    static constexpr const char* kKind = "AdManager";

    AdManager() { name = kKind; }

    // Build data order.
    std::vector<std::shared_ptr<AdNetwork>> AdNetworks;

    // Build data: the Ads_Core settings plus "AdNetworks": [{"kind": "AdNetwork_Sdk", ...}, ...].
    static std::shared_ptr<AdManager> FromSettings(const nlohmann::json& settings);

    void Init(Core::VQXManager& manager) override;
    void InitInterstitial(bool enabled) override;
    void InitRewarded(bool enabled) override;
    void InitBanner(bool enabled) override;

private:
    static engine::Routine SetUpSlots(double initAt);
};

}  // namespace VQX::Ads
