#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "framework/core/http/PendingRequest.h"

namespace VQX::RemoteConfig {

// Where the configuration that a completed fetch holds came from.
enum class ConfigOrigin { Default, Cached, Remote };

// The remote-configuration service: one JSON object (key -> value) fetched over HTTP from the
// "remote_config_url" setting, the last good document kept on disk, built-in defaults otherwise.
// A fetch completes exactly once per launch, whatever happens.
class RemoteConfigService : public std::enable_shared_from_this<RemoteConfigService> {
public:
    using FetchCompleted = std::function<void(ConfigOrigin origin)>;

    static constexpr const char* kUrlSetting = "remote_config_url";
    // Seconds from the request to the completion at the latest, also while every HTTP worker is busy.
    static constexpr const char* kDeadlineSetting = "remote_config_deadline_seconds";
    static constexpr double kDefaultDeadlineSeconds = 10;
    static constexpr const char* kEnvironmentQuery = "environment";

    // `cacheFile` empty: nothing is kept on disk. Owned by a shared pointer so that a late answer finds it gone safely.
    static std::shared_ptr<RemoteConfigService> Create(std::filesystem::path cacheFile);
    // persistentDataPath + "/remote_config/config.json", or empty without a data directory.
    static std::filesystem::path DefaultCacheFile();

    void SetEnvironmentID(std::string id) { environmentId_ = std::move(id); }
    const std::string& environmentId() const { return environmentId_; }
    // The configuration used when neither the service nor the cache can supply one; must be an object.
    void SetDefaults(nlohmann::json defaults);
    void SubscribeFetchCompleted(FetchCompleted onCompleted) { onCompleted_ = std::move(onCompleted); }

    // Starts the launch's one fetch; later calls are ignored. The completion runs on the main thread,
    // at once when no request is needed (no address, offline).
    void FetchConfigs();
    bool fetchStarted() const { return started_; }
    bool completed() const { return completed_; }
    ConfigOrigin origin() const { return origin_; }
    // The request in flight (or finished); null when none was sent.
    std::shared_ptr<Core::PendingRequest> pendingRequest() const { return pending_; }

    // The configuration held now (empty before the fetch completes).
    const nlohmann::json& config() const { return config_; }
    bool HasKey(const std::string& key) const;
    bool GetBool(const std::string& key, bool def) const;
    int32_t GetInt(const std::string& key, int32_t def) const;
    int64_t GetLong(const std::string& key, int64_t def) const;
    float GetFloat(const std::string& key, float def) const;
    std::string GetString(const std::string& key, const std::string& def) const;
    // The value's JSON text (a string value is taken as JSON text itself).
    std::string GetJson(const std::string& key, const std::string& def) const;

private:
    explicit RemoteConfigService(std::filesystem::path cacheFile) : cacheFile_(std::move(cacheFile)) {}
    const nlohmann::json* Find(const std::string& key) const;
    void OnResponse(long status, const std::string& body, const std::string& error);
    void UseFallback(const std::string& reason);
    bool LoadCache();
    void SaveCache() const;
    void Complete(ConfigOrigin origin);
    void StartDeadline(std::chrono::milliseconds after);
    void OnDeadline(double seconds);

    std::filesystem::path cacheFile_;
    std::string environmentId_;
    nlohmann::json defaults_ = nlohmann::json::object();
    nlohmann::json config_ = nlohmann::json::object();
    FetchCompleted onCompleted_;
    std::shared_ptr<Core::PendingRequest> pending_;
    // Sleeps until the deadline (or until stopped) and then hands the time-out to the main thread.
    std::jthread deadline_;
    bool started_ = false;
    bool completed_ = false;
    ConfigOrigin origin_ = ConfigOrigin::Default;
};

const char* OriginName(ConfigOrigin origin);

}  // namespace VQX::RemoteConfig
