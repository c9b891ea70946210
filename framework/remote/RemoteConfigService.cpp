/*
 * Obtains one configuration document per launch and answers typed lookups from it. FetchConfigs
 * either falls back at once or sends a request raced by a deadline thread; both outcomes are
 * posted to the main thread, where the first to reach Complete wins. A good answer replaces the
 * document and is saved to disk, while a failure loads the saved copy or, without a usable one,
 * the built-in defaults. The three sources are never merged: a key missing from the chosen
 * document is not looked up in the defaults.
 */
#include "framework/remote/RemoteConfigService.h"

#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "framework/core/TextValue.h"
#include "framework/core/VQXManager.h"
#include "framework/core/http/HttpClient.h"
#include "framework/remote/HttpOnMainThread.h"

namespace VQX::RemoteConfig {
namespace {

using nlohmann::json;
namespace TV = Core::TextValue;

const char* const kLogPrefix = "RemoteConfig service : ";

bool IsHttpUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Converts a JSON number only when the integer type holds it exactly, so nothing wraps or is
// truncated: 3000000000 is refused for int32_t but accepted for int64_t, and 3.5 is refused for
// both.
template <class Int>
std::optional<Int> AsInteger(const json& v) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            // Compared as unsigned, because a value above the int64_t maximum would turn negative
            // if read as signed first.
            if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
            return static_cast<Int>(u);
        }
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) return std::nullopt;
        return static_cast<Int>(i);
    }
    if (v.is_number_float()) {
        // A whole number written with a fraction ("3.0") still reads as that integer.
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
        // The upper bound is the negated minimum, exclusive, since that power of two is exact in a
        // double while the int64_t maximum is not. For int32_t, 2147483647.0 passes and
        // 2147483648.0 does not.
        if (d < static_cast<double>(std::numeric_limits<Int>::min()) ||
            d >= -static_cast<double>(std::numeric_limits<Int>::min()))
            return std::nullopt;
        return static_cast<Int>(d);
    }
    return std::nullopt;
}

}  // namespace

const char* OriginName(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Remote: return "Remote";
        case ConfigOrigin::Cached: return "Cached";
        case ConfigOrigin::Default: return "Default";
    }
    return "Default";
}

// The service has to be owned by a shared_ptr: its callbacks hold weak_from_this(), which would be
// empty otherwise, and their results would be dropped.
std::shared_ptr<RemoteConfigService> RemoteConfigService::Create(std::filesystem::path cacheFile) {
    return std::shared_ptr<RemoteConfigService>(new RemoteConfigService(std::move(cacheFile)));
}

std::filesystem::path RemoteConfigService::DefaultCacheFile() {
    if (engine::Application::persistentDataPath.empty()) return {};
    return std::filesystem::path(engine::Application::persistentDataPath) / "remote_config" / "config.json";
}

void RemoteConfigService::SetDefaults(json defaults) {
    if (!defaults.is_object()) {
        engine::Log::Error(std::string(kLogPrefix) + "built-in defaults must be a JSON object; none are used");
        defaults = json::object();
    }
    defaults_ = std::move(defaults);
}

void RemoteConfigService::FetchConfigs() {
    if (started_) {
        engine::Log::Warning(std::string(kLogPrefix) + "the configuration is fetched once per launch; this request is ignored");
        return;
    }
    // Set before the checks below, so a launch that falls back at once has also used its only
    // fetch.
    started_ = true;
    std::string url = engine::Settings::GetString(kUrlSetting);
    if (url.empty()) return UseFallback("no remote configuration address is set");
    if (!IsHttpUrl(url)) return UseFallback("the remote configuration address is not an http(s) address");
    if (engine::Application::internetReachability == engine::NetworkReachability::NotReachable)
        return UseFallback("the internet is not reachable");
    if (!environmentId_.empty()) url = Core::HttpClient::AddQuery(url, kEnvironmentQuery, environmentId_);

    double seconds = engine::Settings::GetDouble(kDeadlineSetting, kDefaultDeadlineSeconds);
    // A deadline that is not finite, not positive or longer than an hour is replaced by the
    // default; a setting of 2.5 becomes 2500 ms.
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > 3600) seconds = kDefaultDeadlineSeconds;
    const auto deadline = std::chrono::milliseconds(std::lround(seconds * 1000));

    Core::HttpRequest request;
    request.url = std::move(url);
    request.headers.emplace_back("Accept", "application/json");
    request.timeoutMs = static_cast<long>(deadline.count());
    // Weak, so a pending request does not keep the service alive; an answer that arrives after its
    // destruction is ignored.
    std::weak_ptr<RemoteConfigService> weak = weak_from_this();
    // The transfer's own limit starts only when a worker takes it; this one starts now.
    StartDeadline(deadline);
    pending_ = SendHandledOnMainThread(std::move(request), [weak](const Core::HttpResponse& r) {
        if (auto self = weak.lock()) self->OnResponse(r.status, r.body, r.error);
    });
}

// Sleeps on its own thread and only posts to the main thread, so the service's state is not
// touched from here. The weak pointer covers a service destroyed before the posted call runs.
void RemoteConfigService::StartDeadline(std::chrono::milliseconds after) {
    std::weak_ptr<RemoteConfigService> weak = weak_from_this();
    const double seconds = static_cast<double>(after.count()) / 1000;
    deadline_ = std::jthread([weak, after, seconds](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        // The predicate is always false, so a spurious wake-up goes back to waiting; only the
        // timeout or a stop request ends it. Complete requests that stop, and so does the
        // jthread's destructor before it joins, which keeps destruction from waiting out the
        // deadline.
        wake.wait_for(lock, stop, after, [] { return false; });
        if (stop.stop_requested()) return;
        Core::VQXManager::RunOnMainThread([weak, seconds] {
            if (auto self = weak.lock()) self->OnDeadline(seconds);
        });
    });
}

void RemoteConfigService::OnDeadline(double seconds) {
    // The timer may already have posted this call when the answer completes the fetch, and a stop
    // request cannot take it back.
    if (completed_) return;
    // Cancelling drops the callback of a running transfer; an answer already queued for the main
    // thread is turned away by the completed_ check in OnResponse.
    if (pending_) pending_->Cancel();
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    UseFallback(std::string("the service did not answer within ") + text + " seconds");
}

void RemoteConfigService::OnResponse(long status, const std::string& body, const std::string& error) {
    if (completed_) return;
    // The transport error is tested before the status, since without a response the status says
    // nothing useful.
    if (!error.empty()) return UseFallback("the request failed: " + error);
    if (status < 200 || status >= 300) return UseFallback("the service answered HTTP " + std::to_string(status));
    json doc = json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return UseFallback("the answer is not a JSON object");
    config_ = std::move(doc);
    // Only a fetched document is saved, never a fallback. A failed save is just logged, and the
    // fetch still completes as Remote.
    SaveCache();
    Complete(ConfigOrigin::Remote);
}

// Always ends in Complete, so every failed fetch still yields a configuration, even if it is an
// empty object. The reason is used only for the log.
void RemoteConfigService::UseFallback(const std::string& reason) {
    if (LoadCache()) {
        engine::Log::Warning(std::string(kLogPrefix) + reason + "; using the configuration kept from an earlier launch");
        return Complete(ConfigOrigin::Cached);
    }
    engine::Log::Warning(std::string(kLogPrefix) + reason + "; using the built-in defaults");
    config_ = defaults_;
    Complete(ConfigOrigin::Default);
}

// Changes config_ only when it returns true, so the caller can go on to the defaults after any
// failure.
bool RemoteConfigService::LoadCache() {
    if (cacheFile_.empty()) return false;
    std::ifstream in(cacheFile_, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("config") || !doc["config"].is_object()) {
        engine::Log::Warning(std::string(kLogPrefix) + "the kept configuration is unreadable and is not used");
        return false;
    }
    // A document fetched for another environment (a debug build against development) must not leak over.
    const json env = doc.value("environment", json());
    // A missing environment entry reads as null and is refused like a mismatch.
    if (!env.is_string() || env.get<std::string>() != environmentId_) return false;
    config_ = std::move(doc["config"]);
    return true;
}

void RemoteConfigService::SaveCache() const {
    if (cacheFile_.empty()) return;
    std::error_code ec;
    // The error code is not checked here: if the directory is missing, opening the temporary file
    // fails and the stream test below reports it.
    std::filesystem::create_directories(cacheFile_.parent_path(), ec);
    const auto temp = std::filesystem::path(cacheFile_.string() + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << json{{"environment", environmentId_}, {"config", config_}}.dump();
        // Flushed before the test, so that write errors still held back by buffering, such as a
        // full disk, show in the stream state. The enclosing scope then closes the file before it
        // is renamed.
        out.flush();
        if (!out) {
            engine::Log::Warning(std::string(kLogPrefix) + "could not keep the configuration on disk");
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    // Written aside and renamed, so a crash never leaves a half-written document in place of the good one.
    std::filesystem::rename(temp, cacheFile_, ec);
    if (ec) {
        engine::Log::Warning(std::string(kLogPrefix) + "could not keep the configuration on disk: " + ec.message());
        std::filesystem::remove(temp, ec);
    }
}

void RemoteConfigService::Complete(ConfigOrigin origin) {
    if (completed_) return;
    // Set before the callback runs, so a late answer or deadline finds the fetch settled. config_
    // must already hold the chosen document, as listeners may read it from the callback.
    completed_ = true;
    origin_ = origin;
    deadline_.request_stop();
    engine::Log::Info(std::string(kLogPrefix) + "configuration ready (" + OriginName(origin) + ", " +
                      std::to_string(config_.size()) + " keys)");
    if (onCompleted_) onCompleted_(origin);
}

// Treats a JSON null like a missing key, so the typed getters return the caller's default for it.
// The pointer refers into config_ and must not be kept once that is replaced.
const json* RemoteConfigService::Find(const std::string& key) const {
    auto it = config_.find(key);
    if (it == config_.end() || it->is_null()) return nullptr;
    return &*it;
}

// Unlike Find, this counts a key holding JSON null as present.
bool RemoteConfigService::HasKey(const std::string& key) const { return config_.contains(key); }

bool RemoteConfigService::GetBool(const std::string& key, bool def) const {
    const json* v = Find(key);
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    // Text is parsed as a boolean, but numbers are not converted: a stored 1 gives def.
    if (v->is_string()) return TV::ParseBool(v->get<std::string>()).value_or(def);
    return def;
}

int32_t RemoteConfigService::GetInt(const std::string& key, int32_t def) const {
    const json* v = Find(key);
    if (!v) return def;
    if (v->is_string()) return TV::ParseInt(v->get<std::string>()).value_or(def);
    return AsInteger<int32_t>(*v).value_or(def);
}

int64_t RemoteConfigService::GetLong(const std::string& key, int64_t def) const {
    const json* v = Find(key);
    if (!v) return def;
    if (v->is_string()) return TV::ParseLong(v->get<std::string>()).value_or(def);
    return AsInteger<int64_t>(*v).value_or(def);
}

float RemoteConfigService::GetFloat(const std::string& key, float def) const {
    const json* v = Find(key);
    if (!v) return def;
    if (v->is_number()) {
        const double d = v->get<double>();
        // Checked before the cast, because converting a double beyond float's range is undefined;
        // 1e39 gives def.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return def;
        return static_cast<float>(d);
    }
    if (v->is_string()) return TV::ParseFloat(v->get<std::string>()).value_or(def);
    return def;
}

std::string RemoteConfigService::GetString(const std::string& key, const std::string& def) const {
    const json* v = Find(key);
    if (!v) return def;
    if (v->is_string()) return v->get<std::string>();
    // Other types come back as compact JSON text, so 3 gives "3"; RemoteConfig::GetDouble relies
    // on this to read numbers.
    return v->dump();
}

std::string RemoteConfigService::GetJson(const std::string& key, const std::string& def) const {
    const json* v = Find(key);
    if (!v) return def;
    // Returned without quotes, so a string may itself carry JSON: the stored text {"a":1} becomes
    // an object when GetJsonNode parses it.
    if (v->is_string()) return v->get<std::string>();
    return v->dump();
}

}  // namespace VQX::RemoteConfig
