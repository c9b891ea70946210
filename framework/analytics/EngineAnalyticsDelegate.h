#pragma once
#include <memory>
#include <string>

#include "framework/analytics/EngineAnalytics.h"
#include "framework/analytics/Parameters.h"

namespace VQX::Analytics {

// The analytics module's back end over the engine's analytics service; it forwards only while the
// service is enabled.
class EngineAnalyticsDelegate {
public:
    explicit EngineAnalyticsDelegate(std::shared_ptr<EngineAnalytics> service) : service_(std::move(service)) {}

    bool initialized = false;

    // `initialized` = whether the engine's analytics service is enabled.
    void Initialize();

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const Parameters& parameters);
    void LogTimedEvent(const std::string& name, const Parameters& parameters);
    // A custom event of that name with no parameters.
    void EndTimedEvent(const std::string& name);

    EngineAnalytics& service() const { return *service_; }

private:
    void Send(const std::string& name, const Parameters& parameters);

    std::shared_ptr<EngineAnalytics> service_;
};

}  // namespace VQX::Analytics
