/*
 * Plays the part of an ad network inside the app. Load waits out the latency on HouseAdHost, then
 * Answer replies with an error or a new HouseFullScreenAd. The settings are the shared state: they
 * are read afresh for each load and again for its answer, and Automation changes the behaviour by
 * writing them. A waiting load holds the network weakly, so the network must be owned by a
 * shared_ptr, and a load whose network has gone gets no answer.
 */
#include "framework/ads/house/HouseAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/automation/Hooks.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "framework/ads/house/HouseAdHost.h"
#include "framework/ads/house/HouseFullScreenAd.h"

namespace VQX::Ads::House {

namespace {
// A setting that is missing, not a number or out of range keeps the default.
double NumberSetting(const char* key, double def, double lo, double hi) {
    double v = engine::Settings::GetDouble(key, def);
    // NaN and the infinities give the default. A finite value outside the range moves to the
    // nearer bound, so a fill rate of 1.7 becomes 1.0.
    if (!std::isfinite(v)) return def;
    return std::clamp(v, lo, hi);
}
}  // namespace

HouseAdConfig HouseAdConfig::FromSettings() {
    HouseAdConfig c;
    c.fillRate = NumberSetting("ads_fill_rate", c.fillRate, 0.0, 1.0);
    c.latencySeconds = NumberSetting("ads_latency_seconds", c.latencySeconds, 0.0, 600.0);
    c.lengthSeconds = NumberSetting("ads_length_seconds", c.lengthSeconds, 0.0, 3600.0);
    c.reward = engine::Settings::GetBool("ads_reward", c.reward);
    c.automation = engine::Settings::GetBool("automation", false);
    return c;
}

nlohmann::json HouseAdConfig::ToJson() const {
    return {{"network", HouseAdNetwork::kName},
            {"fill", fillRate > 0},
            {"fill_rate", fillRate},
            {"reward", reward},
            {"seconds", lengthSeconds},
            {"latency_seconds", latencySeconds},
            {"test_ads", engine::Application::isDebugBuild}};
}

HouseAdNetwork::HouseAdNetwork() {
    // A seeded run gets the same fills every time; the shared game generator is left alone so ads
    // loading in the background never shift the game's own draws.
    if (engine::Settings::Has("seed"))
        rng_.seed(static_cast<std::mt19937::result_type>(engine::Settings::GetInt("seed", 0)));
    else
        rng_.seed(std::random_device{}());
}

void HouseAdNetwork::SetRequestConfiguration(const std::vector<std::string>& testDeviceIds) { testDeviceIds_ = testDeviceIds; }

void HouseAdNetwork::Initialize(std::function<void(std::vector<Sdk::AdapterStatus>)> onInitialized) {
    if (!onInitialized) return;
    // Posting keeps the callback from running inside this call, so the caller can finish its own
    // setup first.
    HouseAdHost::Post([cb = std::move(onInitialized)] { cb({Sdk::AdapterStatus{kName, true}}); });
}

std::string HouseAdNetwork::TestAdUnitId(Sdk::AdKind kind) const {
    return kind == Sdk::AdKind::Interstitial ? kTestInterstitialUnitId : kTestRewardedUnitId;
}

void HouseAdNetwork::Load(Sdk::AdKind kind, const std::string& adUnitId, const Sdk::AdRequest& request, Sdk::LoadCallback onLoaded) {
    (void)request;
    if (!onLoaded) return;
    // The latency is fixed when the load is requested; the fill rate is read only when the answer
    // is due.
    double latency = HouseAdConfig::FromSettings().latencySeconds;
    std::weak_ptr<HouseAdNetwork> weak = weak_from_this();
    HouseAdHost::After(latency, [weak, kind, adUnitId, cb = std::move(onLoaded)] {
        if (auto self = weak.lock()) self->Answer(kind, adUnitId, cb);
    });
}

// Calls back once, by the first check that applies: an empty unit id is an invalid request even
// when offline, and a request that fails before the fill check uses up no random number.
void HouseAdNetwork::Answer(Sdk::AdKind kind, const std::string& adUnitId, const Sdk::LoadCallback& onLoaded) {
    if (adUnitId.empty()) {
        onLoaded(nullptr, Sdk::AdError{kErrorInvalidRequest, "Invalid request: the ad unit id is empty"});
        return;
    }
    if (engine::Application::internetReachability == engine::NetworkReachability::NotReachable) {
        onLoaded(nullptr, Sdk::AdError{kErrorNetwork, "Network error: no internet connection"});
        return;
    }
    if (!DrawFill(HouseAdConfig::FromSettings().fillRate)) {
        onLoaded(nullptr, Sdk::AdError{kErrorNoFill, "No fill"});
        return;
    }
    // Only the test unit of the same kind counts: the interstitial test id used for a rewarded
    // load gives an ad not marked as test.
    bool test = adUnitId == TestAdUnitId(kind);
    onLoaded(std::make_shared<HouseFullScreenAd>(kind, adUnitId, nextAdId_++, test), std::nullopt);
}

// The two extremes are settled without touching rng_. In between, a draw from 0 up to but
// excluding 1 must fall below the rate: at 0.25 a draw of 0.1 is a fill and 0.6 is not.
bool HouseAdNetwork::DrawFill(double rate) {
    if (rate >= 1.0) return true;
    if (rate <= 0.0) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < rate;
}

nlohmann::json HouseAdNetwork::Automation(const nlohmann::json& args) {
    // A field of the wrong type is ignored and the others still apply. "fill" is a plain switch
    // that replaces a fractional rate with 1 or 0.
    if (args.contains("fill") && args["fill"].is_boolean()) engine::Settings::Set("ads_fill_rate", args["fill"].get<bool>() ? 1.0 : 0.0);
    if (args.contains("reward") && args["reward"].is_boolean()) engine::Settings::Set("ads_reward", args["reward"].get<bool>());
    if (args.contains("seconds") && args["seconds"].is_number() && args["seconds"].get<double>() >= 0)
        engine::Settings::Set("ads_length_seconds", args["seconds"].get<double>());
    // Read back through FromSettings, so the answer has the limits applied: "seconds" of 5000
    // comes back as 3600.
    return HouseAdConfig::FromSettings().ToJson();
}

void HouseAdNetwork::RegisterAutomationHook() { engine::AutomationHooks::ads = &HouseAdNetwork::Automation; }

}  // namespace VQX::Ads::House
