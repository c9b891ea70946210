/*
 * Turns build settings into a module that fetches one configuration and answers typed lookups from
 * it. FromSettings fills the environment ids and hands the built-in defaults to the service; Init
 * then picks an environment, subscribes and starts the fetch. When the service reports completion,
 * the module is marked initialized and announces the update. Lookups go to the service, with
 * double and JSON values converted here from text.
 */
#include "framework/remote/RemoteConfig.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "framework/core/ModuleFactory.h"
#include "framework/core/TextValue.h"

namespace VQX::RemoteConfig {
namespace {

void Bad(const std::string& field) { engine::Log::Error("RemoteConfig : ignoring bad value of " + field); }

// An absent field leaves the target as it was; a field of another type does too, but is logged.
void ReadText(const nlohmann::json& s, const char* field, std::string& out) {
    if (!s.contains(field)) return;
    if (s[field].is_string()) out = s[field].get<std::string>();
    else Bad(field);
}

}  // namespace

RemoteConfig::RemoteConfig(std::filesystem::path cacheFile)
    : service_(RemoteConfigService::Create(cacheFile.empty() ? RemoteConfigService::DefaultCacheFile() : cacheFile)) {
    name = kKind;
}

std::shared_ptr<RemoteConfig> RemoteConfig::FromSettings(const nlohmann::json& settings) {
    auto module = std::make_shared<RemoteConfig>();
    if (!settings.is_object()) return module;
    ReadText(settings, "GooglePlay", module->GooglePlay);
    ReadText(settings, "Amazon", module->Amazon);
    ReadText(settings, "iOS", module->iOS);
    ReadText(settings, "Development", module->Development);
    if (settings.contains("useDevelopmentEnvironment")) {
        if (settings["useDevelopmentEnvironment"].is_boolean())
            module->useDevelopmentEnvironment = settings["useDevelopmentEnvironment"].get<bool>();
        else
            Bad("useDevelopmentEnvironment");
    }
    // Handed over before any fetch starts, since a fetch that falls back copies the defaults at
    // that moment.
    if (settings.contains("defaults")) {
        if (settings["defaults"].is_object()) module->service_->SetDefaults(settings["defaults"]);
        else Bad("defaults");
    }
    return module;
}

void RemoteConfig::RegisterKind() {
    Core::ModuleFactory::Register(kKind, [](const nlohmann::json& settings) -> std::shared_ptr<Core::Module> {
        return FromSettings(settings);
    });
}

std::string RemoteConfig::ChooseEnvironment(Core::Platform platform) const {
    const bool wantsDevelopment =
        useDevelopmentEnvironment || engine::Application::isDebugBuild || engine::Application::isEditor;
    // A development build without a development id falls through to its store's id. An empty
    // result, as for the portal, makes the service add no environment to the address.
    if (wantsDevelopment && !Development.empty()) return Development;
    switch (platform) {
        case Core::Platform::Apple_AppStore: return iOS;
        case Core::Platform::Amazon_AppStore: return Amazon;
        case Core::Platform::Google_PlayStore: return GooglePlay;
        case Core::Platform::Distribution_Portal: return {};
    }
    return {};
}

void RemoteConfig::Init(Core::VQXManager& manager) {
    (void)manager;
    Fetch();
}

void RemoteConfig::Fetch() {
    // Without a configuration module the build is taken as the default store build.
    const auto* core = Core::CoreConfig::Instance();
    service_->SetEnvironmentID(ChooseEnvironment(core ? core->platform : Core::Platform::Google_PlayStore));
    // Environment and callback must be in place first, because FetchConfigs can complete before it
    // returns, for instance when the internet is not reachable.
    service_->SubscribeFetchCompleted([this](ConfigOrigin origin) { OnFetchCompleted(origin); });
    service_->FetchConfigs();
}

void RemoteConfig::OnFetchCompleted(ConfigOrigin origin) {
    (void)origin;
    engine::Log::Info("RemoteConfig >> ConfigManagerOnFetchCompleted");
    // Reached for remote, cached and default origins alike, so a launch without network is
    // initialized too.
    MarkInitialized();
    TriggerConfigUpdated();
}

bool RemoteConfig::HasKey(const std::string& key) const { return service_->HasKey(key); }
bool RemoteConfig::GetBool(const std::string& key, bool def) const { return service_->GetBool(key, def); }
int32_t RemoteConfig::GetInt(const std::string& key, int32_t def) const { return service_->GetInt(key, def); }
int64_t RemoteConfig::GetLong(const std::string& key, int64_t def) const { return service_->GetLong(key, def); }
float RemoteConfig::GetFloat(const std::string& key, float def) const { return service_->GetFloat(key, def); }

double RemoteConfig::GetDouble(const std::string& key, double def) const {
    // Goes through text: a stored 2.5 arrives as "2.5" and is parsed again, and text that does not
    // parse gives def.
    const std::string text = service_->GetString(key, Core::TextValue::FormatDouble(def));
    return Core::TextValue::ParseDouble(text).value_or(def);
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& def) const {
    return service_->GetString(key, def);
}

nlohmann::json RemoteConfig::GetJsonNode(const std::string& key, const std::string& def) const {
    // Bad text yields a discarded node instead of an exception; def is parsed next, and JSON null
    // is the last resort. With the text abc stored and a def of "0", the result is the number 0.
    auto node = nlohmann::json::parse(service_->GetJson(key, def), nullptr, false);
    if (!node.is_discarded()) return node;
    node = nlohmann::json::parse(def, nullptr, false);
    return node.is_discarded() ? nlohmann::json() : node;
}

}  // namespace VQX::RemoteConfig
