#include "framework/analytics/Analytics_Core.h"

#include "engine/automation/Hooks.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "framework/ads/Ads_Core.h"
#include "framework/core/Device.h"
#include "framework/core/VQXManager.h"

namespace VQX::Analytics {
namespace {

const char* const kGameSessionTime = "GameSessionTime";

// With the prefix "Analytics Event : ", the name FirstLaunch and the list {platform, TV}, the
// result is "Analytics Event : FirstLaunch, platform, TV". A null or empty list leaves just the
// prefix and name.
std::string DebugLine(const char* prefix, const std::string& name, const Parameters* parameters) {
    std::string line = prefix + name;
    if (parameters && !parameters->empty()) line += ", " + JoinParameters(*parameters);
    return line;
}

}  // namespace

// The module constructed last receives the static calls; the pointer does not own it.
Analytics_Core::Analytics_Core() { instance_ = this; }

Analytics_Core::~Analytics_Core() {
    // Destroying an older module after a newer one has registered must not uninstall the newer
    // one.
    if (instance_ == this) instance_ = nullptr;
}

void Analytics_Core::Log(const std::string& name) {
    engine::AutomationHooks::RecordEvent(name, nlohmann::json::object());
    if (engine::Application::isDebugBuild) {
        engine::Log::Info(DebugLine("Analytics Event : ", name, nullptr));
        return;
    }
    if (instance_) instance_->LogEvent(name);
}

void Analytics_Core::Log(const std::string& name, const Parameters& parameters) {
    // Recorded ahead of the debug branch and the null check, so automation sees the event in every
    // build, even with no module installed.
    engine::AutomationHooks::RecordEvent(name, ParametersToJson(parameters));
    if (engine::Application::isDebugBuild) {
        engine::Log::Info(DebugLine("Analytics Event : ", name, &parameters));
        return;
    }
    if (instance_) instance_->LogEvent(name, parameters);
}

void Analytics_Core::LogTimed(const std::string& name, const Parameters& parameters) {
    engine::AutomationHooks::RecordEvent(name, ParametersToJson(parameters));
    if (engine::Application::isDebugBuild) {
        engine::Log::Info(DebugLine("Analytics Timed Event : ", name, &parameters));
        return;
    }
    if (instance_) instance_->LogTimedEvent(name, parameters);
}

void Analytics_Core::EndTimed(const std::string& name) {
    // The end is recorded under the same name as the start, so automation gets two records for one
    // timed event.
    engine::AutomationHooks::RecordEvent(name, nlohmann::json::object());
    if (engine::Application::isDebugBuild) {
        engine::Log::Info(DebugLine("Analytics Timed Event End : ", name, nullptr));
        return;
    }
    if (instance_) instance_->EndTimedEvent(name);
}

void Analytics_Core::LevelStart(const Parameters& parameters) {
    // Set outside Log, which returns before reaching the module in a debug build.
    Ads::Ads_Core::LevelStartedOnce = true;
    Log("LevelStart", parameters);
}

void Analytics_Core::LevelFinish(const Parameters& parameters) { Log("LevelFinish", parameters); }

// The event name sent is "GameOver", not the method's name.
void Analytics_Core::LevelFailed(const Parameters& parameters) { Log("GameOver", parameters); }

void Analytics_Core::InterstitialShown(const std::string& adNetwork) {
    Log("InterstitialShown", {"AdNetwork", adNetwork});
}

void Analytics_Core::RewardedShown(const std::string& adNetwork) { Log("RewardedShown", {"AdNetwork", adNetwork}); }

void Analytics_Core::FirstLaunch() { Log("FirstLaunch", {"platform", PlatformText()}); }

// Bypasses LogTimed and EndTimed because their debug branch would return before the module is
// called. Start and end share one name constant, since EndTimedEvent gets nothing but the name to
// find the start by.
void Analytics_Core::GameSessionTime(bool start) {
    if (start) {
        const Parameters parameters = {"platform", PlatformText(), "device", Core::Device::ModelName()};
        engine::AutomationHooks::RecordEvent(kGameSessionTime, ParametersToJson(parameters));
        if (instance_) instance_->LogTimedEvent(kGameSessionTime, parameters);
        return;
    }
    engine::AutomationHooks::RecordEvent(kGameSessionTime, nlohmann::json::object());
    if (instance_) instance_->EndTimedEvent(kGameSessionTime);
}

void Analytics_Core::PromoVideoClicked(const std::string& sceneLocation, const std::string& promotedPackage) {
    Log("PromoVideoClicked", {"location", sceneLocation, "package", promotedPackage});
}

void Analytics_Core::PromoVideoStatus(const std::string& promotedPackage) {
    Log("PromoVideoStatus", {"package", promotedPackage});
}

void Analytics_Core::PromoInitializationStatus(const std::string& status) {
    Log("PromoInitializationstatus", {"status", status});
}

void Analytics_Core::NetworkResponseStatus(const std::string& url, const std::string& responseStatus,
                                           long responseCode) {
    // The code is sent as text, 404 as "404", because the list holds strings.
    Log("NetworkResponseStatus",
        {"url", url, "response_status", responseStatus, "response_code", std::to_string(responseCode)});
}

std::string Analytics_Core::PlatformText() { return Core::VQXManager::IsTV() ? "TV" : "Mobile"; }

}  // namespace VQX::Analytics

namespace {
// The session is timed from the framework manager's start and quit, whatever modules are listed.
const bool kSessionTimed = [] {
    using VQX::Analytics::Analytics_Core;
    VQX::Core::VQXManager::OnStarted().AddListener([](bool firstLaunch) {
        if (firstLaunch) Analytics_Core::FirstLaunch();
        Analytics_Core::GameSessionTime(true);
    });
    VQX::Core::VQXManager::OnQuitting().AddListener([] { Analytics_Core::GameSessionTime(false); });
    return true;
}();
}  // namespace
