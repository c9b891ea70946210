#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include <memory>
#include "framework/core/DeviceType.h"
#include "framework/core/Module.h"

namespace VQX::Core {

enum class Platform { Google_PlayStore = 0, Amazon_AppStore = 1, Apple_AppStore = 2, Distribution_Portal = 3 };

// The build configuration module: which store the build is for, its store identifiers and the maker's page links.
class CoreConfig : public Module {
public:
    static constexpr const char* kKind = "CoreConfig";

    Platform platform = Platform::Google_PlayStore;
    bool emulateDevice = false;  // honoured in the editor only
    DeviceType EmulateDeviceType = DeviceType::Mobile;
    std::string AmazonStoreASIN;
    std::string AppleStoreAppId;
    std::string PrivacyPolicyUrl;
    std::string TermsOfServiceUrl;
    std::string FacebookUrl;
    std::string InstagramUrl;
    std::string YouTubeUrl;
    std::string TwitterUrl;
    // The maker's pages, for GetDeveloperPageURL.
    std::string DeveloperPageUrl;
    std::string AppleDeveloperPageUrl;
    bool IsReleaseMode = true;

    // The module loaded last; null when none is loaded.
    static CoreConfig* Instance() { return instance_; }

    CoreConfig();
    ~CoreConfig() override;

    // Reads the build data "settings" object; unknown or mistyped fields keep their defaults and are reported.
    static std::shared_ptr<CoreConfig> FromSettings(const nlohmann::json& settings);
    static void RegisterKind();

    // The app's own store page for the build's store; empty for a store without one.
    std::string GetStoreURL() const;
    std::string GetDeveloperPageURL() const;

    static const char* PlatformName(Platform p);

private:
    static inline CoreConfig* instance_ = nullptr;
};

}  // namespace VQX::Core
