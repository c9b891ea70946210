/*
 * Adapts one ad network to the multi-network module by turning configured ad unit ids into slots.
 * FromSettings reads the ids, and each start call creates a slot, starts its loading and stores it
 * in the base class members. Debug builds use the SDK's test units whatever the settings say.
 */
#include "framework/ads/AdNetwork_Sdk.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "framework/ads/InterstitialAdDelegate.h"
#include "framework/ads/RewardedAdDelegate.h"

namespace VQX::Ads {

namespace {
std::string Unit(const std::string& configured, Sdk::AdKind kind) {
    if (engine::Application::isDebugBuild) return Sdk::AdSdk::Shared().TestAdUnitId(kind);
    return configured;
}

void ReadText(const nlohmann::json& s, const char* field, std::string& out) {
    if (!s.contains(field)) return;
    if (s[field].is_string()) out = s[field].get<std::string>();
    else engine::Log::Error(std::string("AdNetwork_Sdk : ignoring setting ") + field + " (expected text)");
}
}  // namespace

std::shared_ptr<AdNetwork_Sdk> AdNetwork_Sdk::FromSettings(const nlohmann::json& settings) {
    auto n = std::make_shared<AdNetwork_Sdk>();
    // Settings that are not an object give an adapter with both ids empty.
    if (!settings.is_object()) return n;
    ReadText(settings, "interstitialAdId", n->interstitialAdId);
    ReadText(settings, "rewardedAdId", n->rewardedAdId);
    return n;
}

void AdNetwork_Sdk::StartLoadingInterstitial() {
    auto slot = std::make_shared<InterstitialAdDelegate>(Unit(interstitialAdId, Sdk::AdKind::Interstitial), 1);
    // StartLoading calls shared_from_this, so the slot must already be owned by a shared_ptr.
    slot->StartLoading();
    Interstitial = slot;
}

void AdNetwork_Sdk::StartLoadingRewarded() {
    auto slot = std::make_shared<RewardedAdDelegate>(Unit(rewardedAdId, Sdk::AdKind::Rewarded), 1);
    slot->StartLoading();
    RewardedAd = slot;
}

}  // namespace VQX::Ads
