/*
 * Adapts the module's event calls to the engine's service. Initialize must run first, as events
 * are dropped while the flag is false; flat parameter lists become maps, and standard exceptions
 * are logged here rather than reaching the caller.
 */
#include "framework/analytics/EngineAnalyticsDelegate.h"

#include <exception>

#include "engine/log/Log.h"

namespace VQX::Analytics {

// A snapshot: switching the setting on later needs another call, while switching it off works at
// once because CustomEvent checks it again.
void EngineAnalyticsDelegate::Initialize() { initialized = service_->enabled(); }

void EngineAnalyticsDelegate::LogEvent(const std::string& name) {
    if (!initialized) return;
    try {
        service_->CustomEvent(name);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Engine analytics : custom event failed: ") + e.what());
    }
}

void EngineAnalyticsDelegate::LogEvent(const std::string& name, const Parameters& parameters) { Send(name, parameters); }

// Sent as a plain event; no start time is kept.
void EngineAnalyticsDelegate::LogTimedEvent(const std::string& name, const Parameters& parameters) {
    Send(name, parameters);
}

void EngineAnalyticsDelegate::EndTimedEvent(const std::string& name) { Send(name, {}); }

void EngineAnalyticsDelegate::Send(const std::string& name, const Parameters& parameters) {
    if (!initialized) return;
    ParameterMap map;
    // An odd list cannot be paired, so the event is logged as an error and dropped.
    if (!ToParameterMap(parameters, map)) {
        engine::Log::Error("Engine analytics : event " + name + " has an odd number of parameter values (" +
                           std::to_string(parameters.size()) + "); the event is dropped");
        return;
    }
    try {
        service_->CustomEvent(name, map);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Engine analytics : custom event failed: ") + e.what());
    }
}

}  // namespace VQX::Analytics
