/*
 * Builds the configuration module from a JSON settings object and derives the store and developer
 * page links from it. RegisterKind gives ModuleFactory a creator that calls FromSettings, which
 * starts from the defaults and overwrites the fields that are present and well typed. Constructing
 * a config also publishes it through instance_, so creating one has a global effect.
 */
#include "framework/core/CoreConfig.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "framework/core/ModuleFactory.h"

namespace VQX::Core {

namespace {
// The order must match Platform, because ReadEnum casts an index to the enumeration and
// PlatformName indexes by its value: 2 is Apple_AppStore in both.
constexpr const char* kPlatformNames[] = {"Google_PlayStore", "Amazon_AppStore", "Apple_AppStore", "Distribution_Portal"};
// Same rule for DeviceType: "Mobile" is at index 2, as in the enumeration.
constexpr const char* kDeviceTypeNames[] = {"FireTv", "AppleTv", "Mobile", "Windows"};

// Enumerations are accepted by name or by number; anything else keeps the current value.
template <class E, size_t N>
bool ReadEnum(const nlohmann::json& v, const char* const (&names)[N], E& out) {
    // The range is tested before the cast, so -1 or 4 cannot become a platform that does not
    // exist. A fractional type such as 2.0 is not an integer here and is refused.
    if (v.is_number_integer()) {
        auto n = v.get<long long>();
        if (n < 0 || n >= static_cast<long long>(N)) return false;
        out = static_cast<E>(n);
        return true;
    }
    if (v.is_string()) {
        auto s = v.get<std::string>();
        // Names must match exactly, including case: "mobile" is refused.
        for (size_t i = 0; i < N; ++i)
            if (s == names[i]) {
                out = static_cast<E>(i);
                return true;
            }
    }
    return false;
}

void Bad(const std::string& field) { engine::Log::Error("CoreConfig : ignoring bad value of " + field); }

// An absent field is silently left alone, while a present one of another type, null included, is
// reported. The contains check has to come first, since operator[] on a const object requires the
// key to exist.
void ReadText(const nlohmann::json& s, const char* field, std::string& out) {
    if (!s.contains(field)) return;
    if (s[field].is_string()) out = s[field].get<std::string>();
    else Bad(field);
}

void ReadFlag(const nlohmann::json& s, const char* field, bool& out) {
    if (!s.contains(field)) return;
    if (s[field].is_boolean()) out = s[field].get<bool>();
    else Bad(field);
}
}  // namespace

CoreConfig::CoreConfig() {
    name = kKind;
    // The newest object takes over even while an older one is alive.
    instance_ = this;
}

CoreConfig::~CoreConfig() {
    // An older config that dies after a newer one was built must not clear the newer one's
    // pointer.
    if (instance_ == this) instance_ = nullptr;
}

const char* CoreConfig::PlatformName(Platform p) {
    // As an unsigned value a negative number becomes huge, so one comparison covers both ends of
    // the range.
    auto i = static_cast<size_t>(p);
    return i < std::size(kPlatformNames) ? kPlatformNames[i] : "Unknown";
}

std::shared_ptr<CoreConfig> CoreConfig::FromSettings(const nlohmann::json& settings) {
    // Created before the settings are looked at, so input that is not an object still yields a
    // config with defaults, already visible through Instance().
    auto config = std::make_shared<CoreConfig>();
    if (!settings.is_object()) return config;
    if (settings.contains("platform") && !ReadEnum(settings["platform"], kPlatformNames, config->platform)) Bad("platform");
    ReadFlag(settings, "emulateDevice", config->emulateDevice);
    if (settings.contains("EmulateDeviceType") &&
        !ReadEnum(settings["EmulateDeviceType"], kDeviceTypeNames, config->EmulateDeviceType))
        Bad("EmulateDeviceType");
    ReadText(settings, "AmazonStoreASIN", config->AmazonStoreASIN);
    ReadText(settings, "AppleStoreAppId", config->AppleStoreAppId);
    ReadText(settings, "PrivacyPolicyUrl", config->PrivacyPolicyUrl);
    ReadText(settings, "TermsOfServiceUrl", config->TermsOfServiceUrl);
    ReadText(settings, "FacebookUrl", config->FacebookUrl);
    ReadText(settings, "InstagramUrl", config->InstagramUrl);
    ReadText(settings, "YouTubeUrl", config->YouTubeUrl);
    ReadText(settings, "TwitterUrl", config->TwitterUrl);
    ReadText(settings, "DeveloperPageUrl", config->DeveloperPageUrl);
    ReadText(settings, "AppleDeveloperPageUrl", config->AppleDeveloperPageUrl);
    ReadFlag(settings, "IsReleaseMode", config->IsReleaseMode);
    return config;
}

void CoreConfig::RegisterKind() {
    ModuleFactory::Register(kKind, [](const nlohmann::json& settings) -> std::shared_ptr<Module> { return FromSettings(settings); });
}

std::string CoreConfig::GetStoreURL() const {
    const std::string& bundle = engine::Application::identifier;
    switch (platform) {
        case Platform::Google_PlayStore:
            return "https://play.google.com/store/apps/details?id=" + bundle;
        case Platform::Amazon_AppStore:
            // Without an ASIN the link identifies the app by its bundle identifier instead.
            if (AmazonStoreASIN.empty()) return "https://www.amazon.com/gp/mas/dl/android?p=" + bundle;
            return "https://www.amazon.com/dp/" + AmazonStoreASIN;
        case Platform::Apple_AppStore:
            // Without an app id there is no page to point at.
            if (AppleStoreAppId.empty()) return {};
            return "https://apps.apple.com/app/id" + AppleStoreAppId;
        // Distribution_Portal ends up here, so callers must be ready for an empty string.
        default:
            return {};
    }
}

// The configured text is returned unchanged, so it is empty when the setting is missing.
std::string CoreConfig::GetDeveloperPageURL() const {
    return platform == Platform::Apple_AppStore ? AppleDeveloperPageUrl : DeveloperPageUrl;
}

}  // namespace VQX::Core
