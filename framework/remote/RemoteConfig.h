#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/CoreConfig.h"
#include "framework/core/IDataSource.h"
#include "framework/remote/RemoteConfigService.h"
#include "framework/remote/RemoteConfig_Core.h"

namespace VQX::RemoteConfig {

// The remote-configuration module: fetches the configuration once at start and serves it as a data source.
class RemoteConfig : public RemoteConfig_Core, public Core::IDataSource {
public:
    static constexpr const char* kKind = "RemoteConfig";

    // Environment ids of the service per store build (build data).
    std::string GooglePlay;
    std::string Amazon;
    std::string iOS;
    std::string Development;
    bool useDevelopmentEnvironment = false;

    // `cacheFile` empty: the default place in the data directory.
    explicit RemoteConfig(std::filesystem::path cacheFile = {});

    // Reads the build data "settings" object; "defaults" (an object) is the built-in configuration.
    static std::shared_ptr<RemoteConfig> FromSettings(const nlohmann::json& settings);
    static void RegisterKind();

    void Init(Core::VQXManager& manager) override;
    // What Init does: chooses the environment and starts the launch's one fetch.
    void Fetch();

    // The environment id for this build; empty leaves the service's default environment.
    std::string ChooseEnvironment(Core::Platform platform) const;

    RemoteConfigService& service() { return *service_; }
    const RemoteConfigService& service() const { return *service_; }

    bool HasKey(const std::string& key) const override;
    bool GetBool(const std::string& key, bool def) const override;
    int32_t GetInt(const std::string& key, int32_t def) const override;
    int64_t GetLong(const std::string& key, int64_t def) const override;
    float GetFloat(const std::string& key, float def) const override;
    double GetDouble(const std::string& key, double def) const override;
    std::string GetString(const std::string& key, const std::string& def) const override;
    nlohmann::json GetJsonNode(const std::string& key, const std::string& def) const override;

private:
    void OnFetchCompleted(ConfigOrigin origin);

    std::shared_ptr<RemoteConfigService> service_;
};

}  // namespace VQX::RemoteConfig
