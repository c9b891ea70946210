#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/analytics/EventOutbox.h"
#include "framework/analytics/JsonLinesLog.h"
#include "framework/analytics/Parameters.h"
#include "framework/core/http/PendingRequest.h"

namespace VQX::Analytics {

struct AnalyticsSdkOptions {
    std::filesystem::path directory;  // where the event log and the delivery queue live; empty: nothing is written
    std::string collectorUrl;         // empty: events go to the local log only
    std::size_t batchSize = 50;       // events per delivery
    double flushSeconds = 30;         // a partial batch goes out after this long
    double retryMinSeconds = 5;       // first wait after a failed delivery, doubled up to the maximum
    double retryMaxSeconds = 300;
    std::size_t maxQueued = 20000;    // bound of the delivery queue

    // persistentDataPath + "/analytics" and the settings "analytics_collector_url", "analytics_batch_size",
    // "analytics_flush_seconds".
    static AnalyticsSdkOptions FromSettings();
};

// The analytics SDK: events go to a local event log (JSON lines) and, when a collector is configured,
// to it in batches over HTTP, kept on disk until the collector accepted them.
class AnalyticsSdk : public std::enable_shared_from_this<AnalyticsSdk> {
public:
    static constexpr const char* kEventLogName = "sdk_events.jsonl";
    static constexpr const char* kQueueName = "sdk_queue.jsonl";

    static std::shared_ptr<AnalyticsSdk> Create(AnalyticsSdkOptions options);

    void SetVersionName(std::string versionName) { versionName_ = std::move(versionName); }
    // False (and not started) without an app key.
    bool Start(const std::string& appKey);
    bool started() const { return started_; }
    void SetUserProperty(const std::string& name, const std::string& value);

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const ParameterMap& parameters);
    void LogTimedEvent(const std::string& name);
    void LogTimedEvent(const std::string& name, const ParameterMap& parameters);
    void EndTimedEvent(const std::string& name);

    // Sends the oldest queued events now (one batch), unless a delivery is already out; returns that delivery,
    // or null when there is nothing to send or no collector.
    std::shared_ptr<Core::PendingRequest> Flush();
    // Called regularly: sends a batch when one is full or the partial one is old enough, respecting the retry wait.
    void Tick(double realtimeNow);

    std::size_t QueuedCount() const { return queue_.Size(); }
    bool delivering() const { return inFlight_ > 0; }
    const AnalyticsSdkOptions& options() const { return options_; }
    std::filesystem::path EventLogFile() const { return log_.file(); }
    std::filesystem::path QueueFile() const { return queue_.file(); }

private:
    explicit AnalyticsSdk(AnalyticsSdkOptions options);
    void Record(const char* type, const std::string& name, const ParameterMap* parameters, const double* duration);
    void OnDelivered(long status, const std::string& error, double now);

    AnalyticsSdkOptions options_;
    JsonLinesLog log_;
    EventOutbox queue_;
    std::string versionName_;
    std::string appKey_;
    std::map<std::string, std::string> userProperties_;
    std::map<std::string, double> timedStarts_;
    std::string sessionId_;
    std::uint64_t sequence_ = 0;
    bool started_ = false;
    bool reportedNotStarted_ = false;

    std::shared_ptr<Core::PendingRequest> request_;
    std::size_t inFlight_ = 0;  // events of the delivery that is out
    double lastAttemptAt_ = 0;  // a partial batch waits flushSeconds from here (the start counts as an attempt)
    double nextAttemptAt_ = 0;
    double retryWait_ = 0;
};

}  // namespace VQX::Analytics
