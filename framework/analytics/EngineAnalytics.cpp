/*
 * Writes custom events to a local JSON-lines log while a setting is on. Each call checks the
 * setting, then appends one record with time, name and parameters.
 */
#include "framework/analytics/EngineAnalytics.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/time/Clock.h"

namespace VQX::Analytics {

EngineAnalytics::EngineAnalytics(std::filesystem::path logFile) : log_(std::move(logFile)) {}

std::shared_ptr<EngineAnalytics> EngineAnalytics::CreateDefault() {
    std::filesystem::path file;
    // Without a data path the file stays empty, which turns writing off instead of producing a
    // relative path.
    if (!engine::Application::persistentDataPath.empty())
        file = std::filesystem::path(engine::Application::persistentDataPath) / "analytics" / kEventLogName;
    return std::make_shared<EngineAnalytics>(file);
}

bool EngineAnalytics::enabled() const { return engine::Settings::GetBool(kEnabledSetting, false); }

bool EngineAnalytics::CustomEvent(const std::string& name) { return CustomEvent(name, ParameterMap{}); }

bool EngineAnalytics::CustomEvent(const std::string& name, const ParameterMap& parameters) {
    if (!enabled()) return false;
    log_.Append({{"time", engine::Clock::Now().ToIso()}, {"name", name}, {"params", parameters}});
    // True says the service was enabled; the result of Append is not passed on.
    return true;
}

}  // namespace VQX::Analytics
