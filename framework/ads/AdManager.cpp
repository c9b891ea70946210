/*
 * Builds ad networks from settings and puts their slots behind one multiplexer for interstitials
 * and one for rewarded ads. Init starts the networks first, then sets up the slots at once if the
 * remote switches have settled, or else in a coroutine that waits for them. An ad kind that is not
 * enabled gets no multiplexer here.
 */
#include "framework/ads/AdManager.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "framework/ads/AdDelegateMultiplexer.h"
#include "framework/ads/AdNetwork_Sdk.h"
#include "framework/core/VQXManager.h"

namespace VQX::Ads {

std::shared_ptr<AdManager> AdManager::FromSettings(const nlohmann::json& settings) {
    auto m = std::make_shared<AdManager>();
    if (!settings.is_object()) return m;
    m->ApplySettings(settings);
    if (!settings.contains("AdNetworks")) return m;
    const auto& list = settings["AdNetworks"];
    if (!list.is_array()) {
        engine::Log::Error("AdManager : ignoring setting AdNetworks (expected a list)");
        return m;
    }
    for (const auto& entry : list) {
        // The type checks keep get from throwing on an entry whose kind is, say, a number; such an
        // entry gets an empty kind.
        std::string kind = entry.is_object() && entry.contains("kind") && entry["kind"].is_string() ? entry["kind"].get<std::string>() : "";
        if (kind == AdNetwork_Sdk::kKind) {
            m->AdNetworks.push_back(AdNetwork_Sdk::FromSettings(entry));
        } else {
            engine::Log::Error("AdManager : ignoring an ad network of unknown kind '" + kind + "'");
        }
    }
    return m;
}

void AdManager::Init(Core::VQXManager& manager) {
    for (auto& network : AdNetworks)
        if (network) network->Init(*this);
    const double initAt = engine::Time::realtimeSinceStartup;
    if (RemoteSwitchesSettled(initAt)) {
        InitInterstitialAds();
        InitRewardedAds();
        return;
    }
    // On this path Init returns before the slots are set up.
    manager.StartCoroutine(SetUpSlots(initAt));
}

engine::Routine AdManager::SetUpSlots(double initAt) {
    co_await WaitForRemoteSwitches(initAt);
    InitInterstitialAds();
    InitRewardedAds();
}

void AdManager::InitInterstitial(bool enabled) {
    if (!enabled) return;
    std::vector<std::shared_ptr<AdDelegate>> slots;
    for (auto& network : AdNetworks) {
        if (!network) continue;
        network->StartLoadingInterstitial();
        // Read after loading has started, so a slot set by that call is the one collected. A null
        // slot may go in, since the multiplexer skips nulls.
        slots.push_back(network->Interstitial);
    }
    // Slots keep the order of AdNetworks, so the earlier network wins when several are ready.
    Interstitial = std::make_shared<AdDelegateMultiplexer>(std::move(slots));
}

void AdManager::InitRewarded(bool enabled) {
    if (!enabled) return;
    std::vector<std::shared_ptr<AdDelegate>> slots;
    for (auto& network : AdNetworks) {
        if (!network) continue;
        network->StartLoadingRewarded();
        slots.push_back(network->RewardedAd);
    }
    RewardedAd = std::make_shared<AdDelegateMultiplexer>(std::move(slots));
}

// Banners are started on each network directly, with no multiplexer.
void AdManager::InitBanner(bool enabled) {
    if (!enabled) return;
    for (auto& network : AdNetworks)
        if (network) network->StartLoadingBanner();
}

}  // namespace VQX::Ads
