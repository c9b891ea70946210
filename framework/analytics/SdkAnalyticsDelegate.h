#pragma once
#include <memory>
#include <string>

#include "framework/analytics/AnalyticsSdk.h"
#include "framework/analytics/Parameters.h"

namespace VQX::Analytics {

// The analytics module's back end over the analytics SDK. Every SDK call is guarded: a failure is
// logged and never reaches the caller.
class SdkAnalyticsDelegate {
public:
    explicit SdkAnalyticsDelegate(std::shared_ptr<AnalyticsSdk> sdk) : sdk_(std::move(sdk)) {}

    bool initialized = false;

    // Sets the version name and starts the SDK with the key; `initialized` once it started.
    void Initialize(const std::string& versionName, const std::string& appKey);
    void SetUserProperty(const std::string& name, const std::string& value);

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const Parameters& parameters);
    // With the parameter map when there are parameters, else without.
    void LogTimedEvent(const std::string& name, const Parameters& parameters);
    void EndTimedEvent(const std::string& name);

    AnalyticsSdk& sdk() const { return *sdk_; }
    const std::shared_ptr<AnalyticsSdk>& sdkPtr() const { return sdk_; }

private:
    template <class Call>
    void Guarded(const char* what, Call&& call);

    std::shared_ptr<AnalyticsSdk> sdk_;
};

}  // namespace VQX::Analytics
