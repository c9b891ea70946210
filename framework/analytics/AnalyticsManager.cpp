/*
 * Sends each event to two back ends, the analytics SDK and the engine's service, each behind its
 * own delegate. Initialize chooses the app key for the store, sets up both delegates and, if there
 * is a collector, starts a routine that ticks the SDK about once a second so that queued events go
 * out. The event methods only forward, SDK first, and leave it to the back ends to decide what is
 * recorded.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "framework/core/ModuleFactory.h"
#include "framework/core/VQXManager.h"

namespace VQX::Analytics {
namespace {

// A missing field leaves the target as it was without a word; a value that is not a string does
// the same but is logged, so one bad key does not cost the others.
void ReadText(const nlohmann::json& s, const char* field, std::string& out) {
    if (!s.contains(field)) return;
    if (s[field].is_string()) out = s[field].get<std::string>();
    else engine::Log::Error(std::string("AnalyticsManager : ignoring bad value of ") + field);
}

// Hands queued events to the collector as batches fill up or grow old; ends with the SDK.
engine::Routine PumpDeliveries(std::weak_ptr<AnalyticsSdk> weak) {
    for (;;) {
        co_await engine::Wait::Realtime(1.0);
        // The strong pointer lives only inside the loop body and is released before the next wait.
        // Held across the wait, it would keep the SDK alive and the routine would never end.
        auto sdk = weak.lock();
        if (!sdk) co_return;
        sdk->Tick(engine::Time::realtimeSinceStartup);
    }
}

}  // namespace

AnalyticsManager::AnalyticsManager()
    : AnalyticsManager(AnalyticsSdk::Create(AnalyticsSdkOptions::FromSettings()), EngineAnalytics::CreateDefault()) {}

AnalyticsManager::AnalyticsManager(std::shared_ptr<AnalyticsSdk> sdk, std::shared_ptr<EngineAnalytics> engineService)
    : sdkDelegate(std::make_shared<SdkAnalyticsDelegate>(std::move(sdk))),
      engineDelegate(std::make_shared<EngineAnalyticsDelegate>(std::move(engineService))) {
    name = kKind;
}

std::shared_ptr<AnalyticsManager> AnalyticsManager::FromSettings(const nlohmann::json& settings) {
    auto module = std::make_shared<AnalyticsManager>();
    // Settings that are not an object still give a usable module, only with empty app keys.
    if (!settings.is_object()) return module;
    ReadText(settings, "GooglePlayKey", module->GooglePlayKey);
    ReadText(settings, "AmazonKey", module->AmazonKey);
    ReadText(settings, "ApplePhoneKey", module->ApplePhoneKey);
    ReadText(settings, "AppleTvKey", module->AppleTvKey);
    ReadText(settings, "PortalKey", module->PortalKey);
    return module;
}

void AnalyticsManager::RegisterKind() {
    Core::ModuleFactory::Register(kKind, [](const nlohmann::json& settings) -> std::shared_ptr<Core::Module> {
        return FromSettings(settings);
    });
}

std::string AnalyticsManager::AppKeyFor(Core::Platform platform, bool isTv) const {
    switch (platform) {
        case Core::Platform::Google_PlayStore: return GooglePlayKey;
        case Core::Platform::Amazon_AppStore: return AmazonKey;
        case Core::Platform::Apple_AppStore: return isTv ? AppleTvKey : ApplePhoneKey;
        case Core::Platform::Distribution_Portal: return PortalKey;
    }
    // A platform value outside the cases above gets an empty key, which AnalyticsSdk::Start
    // refuses.
    return {};
}

void AnalyticsManager::Init(Core::VQXManager& manager) { Initialize(&manager); }

void AnalyticsManager::Initialize(engine::Component* host) {
    InitSdk();
    engineDelegate->Initialize();
    const auto& sdk = sdkDelegate->sdkPtr();
    // The pump needs a component to run on, an initialized SDK delegate and an address to deliver
    // to. When InitSdk leaves the SDK off, no pump is started.
    if (host && sdkDelegate->initialized && !sdk->options().collectorUrl.empty())
        host->StartCoroutine(PumpDeliveries(sdk));
}

void AnalyticsManager::InitSdk() {
    // A repeated call does not start the SDK again. Editor and debug builds leave it off, though
    // Initialize still sets up the engine's service.
    if (sdkDelegate->initialized || engine::Application::isEditor || engine::Application::isDebugBuild) return;
    const auto* core = Core::CoreConfig::Instance();
    // Without a CoreConfig the platform counts as Google Play, so GooglePlayKey is used.
    const auto platform = core ? core->platform : Core::Platform::Google_PlayStore;
    const bool tv = Core::VQXManager::IsTV();
    sdkDelegate->Initialize(engine::Application::version, AppKeyFor(platform, tv));
    if (sdkDelegate->initialized && platform == Core::Platform::Amazon_AppStore)
        sdkDelegate->SetUserProperty("Platform", PlatformText());
}

void AnalyticsManager::LogEvent(const std::string& name) {
    sdkDelegate->LogEvent(name);
    engineDelegate->LogEvent(name);
}

void AnalyticsManager::LogEvent(const std::string& name, const Parameters& parameters) {
    sdkDelegate->LogEvent(name, parameters);
    engineDelegate->LogEvent(name, parameters);
}

void AnalyticsManager::LogTimedEvent(const std::string& name, const Parameters& parameters) {
    sdkDelegate->LogTimedEvent(name, parameters);
    engineDelegate->LogTimedEvent(name, parameters);
}

void AnalyticsManager::EndTimedEvent(const std::string& name) {
    sdkDelegate->EndTimedEvent(name);
    engineDelegate->EndTimedEvent(name);
}

}  // namespace VQX::Analytics
