#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "framework/analytics/JsonLinesLog.h"
#include "framework/analytics/Parameters.h"

namespace VQX::Analytics {

// The engine's own analytics service: custom events in a second local log, switched by the
// "engine_analytics" setting.
class EngineAnalytics {
public:
    static constexpr const char* kEnabledSetting = "engine_analytics";
    static constexpr const char* kEventLogName = "engine_events.jsonl";

    // `logFile` empty: nothing is written.
    explicit EngineAnalytics(std::filesystem::path logFile);
    // persistentDataPath + "/analytics/engine_events.jsonl".
    static std::shared_ptr<EngineAnalytics> CreateDefault();

    // Read at each call, so the setting takes effect without a restart.
    bool enabled() const;
    // False when the service is disabled (nothing is written).
    bool CustomEvent(const std::string& name);
    bool CustomEvent(const std::string& name, const ParameterMap& parameters);

    const std::filesystem::path& logFile() const { return log_.file(); }

private:
    JsonLinesLog log_;
};

}  // namespace VQX::Analytics
