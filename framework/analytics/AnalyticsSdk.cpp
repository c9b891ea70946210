/*
 * Records analytics events in a local log and, when a collector address is set, delivers them in
 * batches over HTTP. Record appends an event to log_ and then to queue_. Tick decides when a batch
 * is due, Flush posts the front of the queue, and OnDelivered drops those events or keeps them for
 * a retry. inFlight_ holds the size of the batch being sent and blocks a second request until the
 * answer is in. Start has to succeed before events are logged, and the object must be owned by a
 * shared_ptr.
 */
#include "framework/analytics/AnalyticsSdk.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "framework/remote/HttpOnMainThread.h"

namespace VQX::Analytics {
namespace {

const char* const kPrefix = "Analytics SDK : ";

bool IsHttpUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// A 4xx answer says the batch itself is wrong, except 408 (timed out) and 429 (too many requests), which
// say "later". 5xx, transport errors and anything else are worth another try after a wait.
bool IsRefusedForGood(long status, const std::string& error) {
    // With an error text the status is not considered at all. A plain 404 is final, while 429 and
    // 503 are not.
    return error.empty() && status >= 400 && status < 500 && status != 408 && status != 429;
}

std::string NewSessionId() {
    std::random_device device;
    // Two draws fill the upper and lower halves of the number. It prints as 16 hex digits padded
    // with zeros, which with the terminator fills the 17 bytes.
    const std::uint64_t value = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

AnalyticsSdkOptions AnalyticsSdkOptions::FromSettings() {
    AnalyticsSdkOptions o;
    // Without a data path the directory keeps its default, and an empty directory makes the
    // constructor hand empty paths to the log and the queue.
    if (!engine::Application::persistentDataPath.empty())
        o.directory = std::filesystem::path(engine::Application::persistentDataPath) / "analytics";
    o.collectorUrl = engine::Settings::GetString("analytics_collector_url");
    const int batch = engine::Settings::GetInt("analytics_batch_size", static_cast<int>(o.batchSize));
    // Zero and negative values keep the default, here and for the flush time.
    if (batch > 0) o.batchSize = static_cast<std::size_t>(batch);
    const double flush = engine::Settings::GetDouble("analytics_flush_seconds", o.flushSeconds);
    if (flush > 0) o.flushSeconds = flush;
    return o;
}

std::shared_ptr<AnalyticsSdk> AnalyticsSdk::Create(AnalyticsSdkOptions options) {
    return std::shared_ptr<AnalyticsSdk>(new AnalyticsSdk(std::move(options)));
}

// The queue gets a file path only if there is both a directory and a collector. lastAttemptAt_
// starts at the present time, so the first partial batch waits a full flush period from
// construction.
AnalyticsSdk::AnalyticsSdk(AnalyticsSdkOptions options)
    : options_(std::move(options)),
      log_(options_.directory.empty() ? std::filesystem::path() : options_.directory / kEventLogName),
      queue_(options_.directory.empty() || options_.collectorUrl.empty() ? std::filesystem::path()
                                                                         : options_.directory / kQueueName,
             options_.maxQueued),
      sessionId_(NewSessionId()),
      lastAttemptAt_(engine::Time::realtimeSinceStartup) {
    if (!options_.collectorUrl.empty() && !IsHttpUrl(options_.collectorUrl)) {
        engine::Log::Error(std::string(kPrefix) + "the collector address is not an http(s) address; events stay local");
        options_.collectorUrl.clear();
    }
    // With a batch size of 0, Flush would ask for no events, and inFlight_ would stay 0 while a
    // request was under way.
    options_.batchSize = std::max<std::size_t>(options_.batchSize, 1);
    if (!queue_.Empty())
        engine::Log::Info(std::string(kPrefix) + std::to_string(queue_.Size()) + " events wait for the collector");
}

bool AnalyticsSdk::Start(const std::string& appKey) {
    if (appKey.empty()) {
        engine::Log::Error(std::string(kPrefix) + "no app key for this store build; the SDK is not started");
        return false;
    }
    appKey_ = appKey;
    started_ = true;
    return true;
}

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) { userProperties_[name] = value; }

void AnalyticsSdk::LogEvent(const std::string& name) { Record("event", name, nullptr, nullptr); }

void AnalyticsSdk::LogEvent(const std::string& name, const ParameterMap& parameters) {
    Record("event", name, &parameters, nullptr);
}

void AnalyticsSdk::LogTimedEvent(const std::string& name) {
    // Starting the same name again overwrites the earlier time, so the duration runs from the
    // latest start.
    if (started_) timedStarts_[name] = engine::Time::realtimeSinceStartup;
    Record("timed", name, nullptr, nullptr);
}

void AnalyticsSdk::LogTimedEvent(const std::string& name, const ParameterMap& parameters) {
    if (started_) timedStarts_[name] = engine::Time::realtimeSinceStartup;
    Record("timed", name, &parameters, nullptr);
}

void AnalyticsSdk::EndTimedEvent(const std::string& name) {
    // Before Start no start times are kept, so this goes to Record for its one-time notice instead
    // of warning about a missing start.
    if (!started_) return Record("timed_end", name, nullptr, nullptr);
    auto it = timedStarts_.find(name);
    if (it == timedStarts_.end()) {
        engine::Log::Warning(std::string(kPrefix) + "timed event " + name + " was not started; its end is ignored");
        return;
    }
    const double duration = engine::Time::realtimeSinceStartup - it->second;
    // Removed so that a second end without a new start is ignored with a warning. A start at 10.0
    // and an end at 12.5 record a duration of 2.5 seconds.
    timedStarts_.erase(it);
    Record("timed_end", name, nullptr, &duration);
}

void AnalyticsSdk::Record(const char* type, const std::string& name, const ParameterMap* parameters,
                          const double* duration) {
    if (!started_) {
        // As with any analytics SDK, nothing is recorded before it was started with an app key.
        if (!reportedNotStarted_) {
            reportedNotStarted_ = true;
            engine::Log::Info(std::string(kPrefix) + "not started; events are not recorded");
        }
        return;
    }
    // The number tells the events of one session apart and the random session id separates
    // sessions. A batch may be sent again after a lost answer, and the ids let a receiver
    // recognise the repeats.
    nlohmann::json event = {{"id", sessionId_ + "-" + std::to_string(++sequence_)},
                            {"time", engine::Clock::Now().ToIso()},
                            {"type", type},
                            {"name", name},
                            {"params", parameters ? nlohmann::json(*parameters) : nlohmann::json::object()}};
    if (duration) event["duration"] = *duration;
    log_.Append(event);
    if (options_.collectorUrl.empty()) return;
    queue_.Push(event);
}

// Returns the running request while a batch is out, and nullptr when there is nothing to send or
// no way to send it.
std::shared_ptr<Core::PendingRequest> AnalyticsSdk::Flush() {
    if (inFlight_ > 0) return request_;
    if (options_.collectorUrl.empty() || !started_ || queue_.Empty()) return nullptr;

    // The events stay in the queue until OnDelivered drops them, so a failed send can be repeated.
    const auto events = queue_.Front(options_.batchSize);
    Core::HttpRequest request;
    request.method = "POST";
    request.url = options_.collectorUrl;
    request.contentType = "application/json";
    request.timeoutMs = 10000;
    // The replace handler swaps invalid UTF-8 in names or values for a replacement character; the
    // default handler would throw and the batch could not be sent.
    request.body = nlohmann::json{{"app_key", appKey_},
                                  {"app_version", versionName_},
                                  {"user_properties", userProperties_},
                                  {"events", events}}
                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    inFlight_ = events.size();
    // OnDelivered drops events by count alone, so the front of the queue must still hold this same
    // batch when the answer comes.
    queue_.SetHoldFront(true);
    lastAttemptAt_ = engine::Time::realtimeSinceStartup;
    // The request does not keep the SDK alive; an answer that arrives after its end is ignored.
    std::weak_ptr<AnalyticsSdk> weak = weak_from_this();
    request_ = RemoteConfig::SendHandledOnMainThread(std::move(request), [weak](const Core::HttpResponse& r) {
        if (auto self = weak.lock()) {
            self->OnDelivered(r.status, r.error, engine::Time::realtimeSinceStartup);
        }
    });
    return request_;
}

void AnalyticsSdk::OnDelivered(long status, const std::string& error, double now) {
    // Saved before the reset, since it says how many events this answer covers. Clearing inFlight_
    // first lets the next batch go out whatever the outcome.
    const std::size_t count = inFlight_;
    inFlight_ = 0;
    queue_.SetHoldFront(false);
    if (error.empty() && status >= 200 && status < 300) {
        queue_.DropFront(count);
        retryWait_ = 0;
        nextAttemptAt_ = 0;
        return;
    }
    const std::string reason = !error.empty() ? error : "HTTP " + std::to_string(status);
    if (IsRefusedForGood(status, error)) {
        // Sending the same batch again would be refused again and hold every later event back.
        queue_.DropFront(count);
        retryWait_ = 0;
        nextAttemptAt_ = 0;
        engine::Log::Warning(std::string(kPrefix) + "the collector refused " + std::to_string(count) + " events (" +
                             reason + "); they are dropped");
        return;
    }
    // The wait doubles with each failure in a row up to the maximum: with limits of 5 and 60
    // seconds it would run 5, 10, 20, 40, 60, 60. A delivered or refused batch resets it.
    retryWait_ = retryWait_ <= 0 ? options_.retryMinSeconds : std::min(retryWait_ * 2, options_.retryMaxSeconds);
    nextAttemptAt_ = now + retryWait_;
    engine::Log::Warning(std::string(kPrefix) + "the collector did not take " + std::to_string(count) + " events (" +
                         reason + "); they are kept for a later try");
}

void AnalyticsSdk::Tick(double realtimeNow) {
    if (inFlight_ > 0 || queue_.Empty() || options_.collectorUrl.empty()) return;
    // The wait after a failure is enforced only here; a direct call to Flush does not look at it.
    if (realtimeNow < nextAttemptAt_) return;
    // A full batch goes out on this tick, while a smaller one waits until flushSeconds have passed
    // since the last attempt. With a batch size of 20 and 30 seconds, 20 events leave at once and
    // 3 events wait out the 30 seconds.
    if (queue_.Size() >= options_.batchSize || realtimeNow - lastAttemptAt_ >= options_.flushSeconds) Flush();
}

}  // namespace VQX::Analytics
