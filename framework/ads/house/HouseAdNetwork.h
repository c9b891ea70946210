#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ads/sdk/AdSdk.h"

namespace VQX::Ads::House {

// What the house network's behaviour is set to: operator settings, changed at run time by automation.
struct HouseAdConfig {
    double fillRate = 1.0;        // "ads_fill_rate", 0..1: share of load requests answered with an ad
    double latencySeconds = 1.0;  // "ads_latency_seconds": time until a load is answered
    double lengthSeconds = 5.0;   // "ads_length_seconds": how long an ad plays before its reward
    bool reward = true;           // "ads_reward": under automation, the viewer watches to the end
    bool automation = false;      // "automation": shown ads end by themselves

    static HouseAdConfig FromSettings();
    nlohmann::json ToJson() const;
};

// Our own ad network: it answers loads after a latency with an ad or a no-fill error, and shows
// its ads on a full-screen canvas drawn by the app (see HouseAd).
class HouseAdNetwork : public Sdk::AdSdk, public std::enable_shared_from_this<HouseAdNetwork> {
public:
    static constexpr const char* kName = "House";
    static constexpr const char* kTestInterstitialUnitId = "house-test-interstitial";
    static constexpr const char* kTestRewardedUnitId = "house-test-rewarded";
    // Error codes of a failed load.
    static constexpr int kErrorInvalidRequest = 1;
    static constexpr int kErrorNetwork = 2;
    static constexpr int kErrorNoFill = 3;

    HouseAdNetwork();

    std::string NetworkName() const override { return kName; }
    void SetRequestConfiguration(const std::vector<std::string>& testDeviceIds) override;
    void Initialize(std::function<void(std::vector<Sdk::AdapterStatus>)> onInitialized) override;
    void Load(Sdk::AdKind kind, const std::string& adUnitId, const Sdk::AdRequest& request, Sdk::LoadCallback onLoaded) override;
    std::string TestAdUnitId(Sdk::AdKind kind) const override;

    const std::vector<std::string>& testDeviceIds() const { return testDeviceIds_; }

    // The automation `ads` command: applies any of "fill" (bool), "reward" (bool) and "seconds" (>= 0)
    // and answers the settings in force.
    static nlohmann::json Automation(const nlohmann::json& args);
    static void RegisterAutomationHook();

private:
    // Decides the answer when the latency has passed, so a change of settings meanwhile counts.
    void Answer(Sdk::AdKind kind, const std::string& adUnitId, const Sdk::LoadCallback& onLoaded);
    bool DrawFill(double rate);

    std::vector<std::string> testDeviceIds_;
    std::mt19937 rng_;
    std::uint64_t nextAdId_ = 1;
};

}  // namespace VQX::Ads::House
