/*
 * Forwards user properties and plain, parameterised and timed events to the analytics SDK object.
 * Each call runs as a lambda inside Guarded, which turns an exception into an error line in the
 * log, so callers get no sign of a failure. Parameter lists first pass through MapOrReject, which
 * makes a name-to-value map of them or drops the event.
 */
#include "framework/analytics/SdkAnalyticsDelegate.h"

#include <exception>

#include "engine/log/Log.h"

namespace VQX::Analytics {
namespace {

// A list such as {"game"} has a name without a value; false then tells the caller to skip the SDK
// call.
bool MapOrReject(const std::string& name, const Parameters& parameters, ParameterMap& map) {
    if (ToParameterMap(parameters, map)) return true;
    engine::Log::Error("Analytics SDK : event " + name + " has an odd number of parameter values (" +
                       std::to_string(parameters.size()) + "); the event is dropped");
    return false;
}

}  // namespace

// The template can be defined here because its callers are all in this source file. The second
// handler covers thrown values that are not a std::exception and so carry no message.
template <class Call>
void SdkAnalyticsDelegate::Guarded(const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Analytics SDK : ") + what + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string("Analytics SDK : ") + what + " failed");
    }
}

void SdkAnalyticsDelegate::Initialize(const std::string& versionName, const std::string& appKey) {
    Guarded("start", [&] {
        sdk_->SetVersionName(versionName);
        // When either call throws, this assignment is skipped and initialized keeps its earlier
        // value.
        initialized = sdk_->Start(appKey);
    });
}

void SdkAnalyticsDelegate::SetUserProperty(const std::string& name, const std::string& value) {
    Guarded("set user property", [&] { sdk_->SetUserProperty(name, value); });
}

void SdkAnalyticsDelegate::LogEvent(const std::string& name) {
    Guarded("log event", [&] { sdk_->LogEvent(name); });
}

void SdkAnalyticsDelegate::LogEvent(const std::string& name, const Parameters& parameters) {
    Guarded("log event", [&] {
        ParameterMap map;
        if (MapOrReject(name, parameters, map)) sdk_->LogEvent(name, map);
    });
}

void SdkAnalyticsDelegate::LogTimedEvent(const std::string& name, const Parameters& parameters) {
    Guarded("log timed event", [&] {
        ParameterMap map;
        if (!MapOrReject(name, parameters, map)) return;
        if (map.empty()) sdk_->LogTimedEvent(name);
        else sdk_->LogTimedEvent(name, map);
    });
}

void SdkAnalyticsDelegate::EndTimedEvent(const std::string& name) {
    Guarded("end timed event", [&] { sdk_->EndTimedEvent(name); });
}

}  // namespace VQX::Analytics
