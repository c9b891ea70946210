#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/analytics/Analytics_Core.h"
#include "framework/analytics/EngineAnalyticsDelegate.h"
#include "framework/analytics/SdkAnalyticsDelegate.h"
#include "engine/core/Component.h"
#include "framework/core/CoreConfig.h"

namespace VQX::Analytics {

// The analytics module: forwards every event to the analytics SDK and to the engine's analytics service.
class AnalyticsManager : public Analytics_Core {
public:
    static constexpr const char* kKind = "AnalyticsManager";

    // The SDK's app key per store build (build data).
    std::string GooglePlayKey;
    std::string AmazonKey;
    std::string ApplePhoneKey;
    std::string AppleTvKey;
    std::string PortalKey;

    std::shared_ptr<SdkAnalyticsDelegate> sdkDelegate;
    std::shared_ptr<EngineAnalyticsDelegate> engineDelegate;

    // Back ends from the settings and the data directory.
    AnalyticsManager();
    AnalyticsManager(std::shared_ptr<AnalyticsSdk> sdk, std::shared_ptr<EngineAnalytics> engineService);

    static std::shared_ptr<AnalyticsManager> FromSettings(const nlohmann::json& settings);
    static void RegisterKind();

    void Init(Core::VQXManager& manager) override;
    // What Init does; the collector deliveries run as a routine on `host` (none without a host).
    void Initialize(engine::Component* host);

    // The app key for the store build (on the Apple store the TV key on a TV).
    std::string AppKeyFor(Core::Platform platform, bool isTv) const;

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void LogTimedEvent(const std::string& name, const Parameters& parameters) override;
    void EndTimedEvent(const std::string& name) override;

private:
    void InitSdk();
};

}  // namespace VQX::Analytics
