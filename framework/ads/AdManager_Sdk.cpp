/*
 * Sets up an ads module that talks to one network directly. FromSettings builds the module from
 * JSON, and Init starts the SDK together with a routine that waits for two things in turn: the
 * isInitialized flag, then the remote switches. That routine then calls the base class steps,
 * which decide whether each ad kind is enabled and come back through InitInterstitial and
 * InitRewarded to create the slots.
 */
#include "framework/ads/AdManager_Sdk.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "framework/ads/InterstitialAdDelegate.h"
#include "framework/ads/RewardedAdDelegate.h"
#include "framework/core/VQXManager.h"

namespace VQX::Ads {

using Core::VQXManager;

namespace {
// A missing field leaves `out` untouched without a log line; a field of another type is logged and
// also leaves it untouched.
void ReadText(const nlohmann::json& s, const char* field, std::string& out) {
    if (!s.contains(field)) return;
    if (s[field].is_string()) out = s[field].get<std::string>();
    else engine::Log::Error(std::string("AdManager_Sdk : ignoring setting ") + field + " (expected text)");
}
}  // namespace

std::shared_ptr<AdManager_Sdk> AdManager_Sdk::FromSettings(const nlohmann::json& settings) {
    auto m = std::make_shared<AdManager_Sdk>();
    if (!settings.is_object()) return m;
    m->ApplySettings(settings);
    ReadText(settings, "interstitialAdId", m->interstitialAdId);
    ReadText(settings, "rewardedAdId", m->rewardedAdId);
    if (settings.contains("testDevices")) {
        const auto& list = settings["testDevices"];
        // One bad entry rejects the whole list: ["a", 5] leaves testDevices empty, and Init then
        // skips the request configuration.
        bool ok = list.is_array();
        if (ok)
            for (const auto& id : list) ok = ok && id.is_string();
        if (ok) m->testDevices = list.get<std::vector<std::string>>();
        else engine::Log::Error("AdManager_Sdk : ignoring setting testDevices (expected a list of texts)");
    }
    return m;
}

std::string AdManager_Sdk::UnitId(bool interstitial) const {
    if (engine::Application::isDebugBuild)
        return Sdk::AdSdk::Shared().TestAdUnitId(interstitial ? Sdk::AdKind::Interstitial : Sdk::AdKind::Rewarded);
    return interstitial ? interstitialAdId : rewardedAdId;
}

void AdManager_Sdk::Init(VQXManager& manager) {
    auto& sdk = Sdk::AdSdk::Shared();
    SdkAdDelegate::LogInfo("Initializing " + std::string(kKind));
    if (!testDevices.empty()) sdk.SetRequestConfiguration(testDevices);
    std::weak_ptr<int> alive = life_;
    sdk.Initialize([this, alive](std::vector<Sdk::AdapterStatus> statuses) {
        VQXManager::RunOnMainThread([this, alive, statuses] {
            // Checked inside the main-thread step, just before `this` is first used.
            if (alive.expired()) return;  // the module went away before the SDK finished starting
            for (const auto& s : statuses) SdkAdDelegate::LogInfo(s.name + " : " + (s.ready ? "Ready" : "Not Ready"));
            isInitialized = true;
        });
    });
    // The clock starts here, so SDK start-up time counts towards the remote wait: Init at 2 s and
    // SDK ready at 6 s leaves at most 1 s more.
    manager.StartCoroutine(WaitForStart(this, engine::Time::realtimeSinceStartup));
}

engine::Routine AdManager_Sdk::WaitForStart(AdManager_Sdk* self, double initAt) {
    auto started = engine::Wait::Until([self] { return self->isInitialized; });
    co_await started;
    // A network that is ready at once must not set the slots up before the remote switches can arrive.
    co_await WaitForRemoteSwitches(initAt);
    InitInterstitialAds();
    InitRewardedAds();
}

void AdManager_Sdk::InitInterstitial(bool enabled) {
    auto slot = std::make_shared<InterstitialAdDelegate>(UnitId(true), 0);
    if (enabled) slot->StartLoading();
    // Stored even when disabled: a show then finds a slot with no ready ad instead of a missing
    // slot.
    Interstitial = slot;
}

void AdManager_Sdk::InitRewarded(bool enabled) {
    auto slot = std::make_shared<RewardedAdDelegate>(UnitId(false), 0);
    if (enabled) slot->StartLoading();
    RewardedAd = slot;
}

}  // namespace VQX::Ads
