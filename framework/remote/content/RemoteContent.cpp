/*
 * Turns the build's settings and the running app's platform, identifier and version into one
 * content location, then drives the shared content system from coroutines. Init configures that
 * system first, starts the catalogue load, and starts the handles already queued in
 * GroupHandlesToInitialize. InitializeCatalog drains the same queue again after a successful load,
 * for handles queued in between. DownloadContent polls an operation once per frame and reports its
 * progress through the static event inherited from the base.
 */
#include "framework/remote/content/RemoteContent.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "framework/core/ModuleFactory.h"
#include "framework/core/VQXManager.h"
#include "framework/remote/content/ContentGroupHandle.h"
#include "framework/remote/content/ContentSystem.h"
#include "framework/remote/content/RemoteContentState.h"

namespace VQX::RemoteContent {

std::shared_ptr<RemoteContent> RemoteContent::FromSettings(const nlohmann::json& settings) {
    auto m = std::make_shared<RemoteContent>();
    // value() throws on JSON that is not an object, so null or array settings leave both paths
    // empty instead.
    if (settings.is_object()) {
        m->buildPath = settings.value("buildPath", std::string());
        m->loadPath = settings.value("loadPath", std::string());
    }
    return m;
}

void RemoteContent::RegisterKind() {
    Core::ModuleFactory::Register(kKind, [](const nlohmann::json& settings) -> std::shared_ptr<Core::Module> {
        return FromSettings(settings);
    });
}

std::string RemoteContent::GameVersionOf(const std::string& version) {
    const auto first = version.find('.');
    if (first == std::string::npos) return version;
    const auto second = version.find('.', first + 1);
    return second == std::string::npos ? version : version.substr(0, second);
}

std::string RemoteContent::GameVersion() { return GameVersionOf(engine::Application::version); }

std::string RemoteContent::PlatformFolder(Core::Platform platform) {
    switch (platform) {
        case Core::Platform::Google_PlayStore: return "Google";
        case Core::Platform::Amazon_AppStore: return "Amazon";
        case Core::Platform::Apple_AppStore: return "Apple";
        default: return "Other";
    }
}

std::string RemoteContent::GameDataLocation() {
    const Core::CoreConfig* config = Core::CoreConfig::Instance();
    // Without a CoreConfig the Google folder is used, not the "Other" that PlatformFolder gives
    // for unlisted platforms.
    const auto platform = config ? config->platform : Core::Platform::Google_PlayStore;
    return "/" + PlatformFolder(platform) + "/" + engine::Application::identifier + "/" + GameVersion();
}

void RemoteContent::Init(Core::VQXManager& manager) {
    // The operator's content address wins over the build's.
    if (engine::Settings::Has("content_url")) loadPath = engine::Settings::GetString("content_url");
    while (!loadPath.empty() && loadPath.back() == '/') loadPath.pop_back();

    ContentSystem::Config config;
    // GameDataLocation begins with a slash, which is why trailing ones were trimmed: "/srv/data//"
    // becomes "/srv/data/Google/...". An empty path must stay empty, since that selects shipped
    // content only.
    config.location = loadPath.empty() ? std::string() : loadPath + GameDataLocation();
    config.shippedDir = engine::Settings::GetString("assets_dir");
    config.cacheDir = std::filesystem::path(engine::Application::persistentDataPath) / "content";
    std::string error;
    const auto layoutFile = config.shippedDir / "config" / "content_groups.json";
    if (auto layout = GroupLayout::Load(layoutFile, error))
        config.layout = std::move(*layout);
    else
        engine::Log::Error("RemoteContent : " + error);
    // Must precede InitializeCatalog, because configuring stops any work in flight.
    ContentSystem::Shared().Configure(std::move(config),
                                      [](std::function<void()> fn) { Core::VQXManager::RunOnMainThread(std::move(fn)); });

    if (!manager.gameObject().GetComponent<RemoteContentState>()) manager.gameObject().AddComponent<RemoteContentState>();
    manager.StartCoroutine(InitializeCatalog());
    // The handles made before the module started are examined without waiting for the catalogue;
    // the content system answers in order, so their size checks see it.
    auto pending = std::move(GroupHandlesToInitialize);
    // The queue is emptied before any handle starts, so one queued meanwhile cannot disturb the
    // loop over `pending`.
    GroupHandlesToInitialize.clear();
    for (ContentGroupHandle* h : pending) manager.StartCoroutine(h->Initialize());
}

engine::Routine RemoteContent::InitializeCatalog() {
    // Shared with the callback, so the answer has somewhere to go even if this coroutine is gone.
    // The optional tells "no answer yet" from "failed".
    auto result = std::make_shared<std::optional<bool>>();
    ContentSystem::Shared().Initialize([result](bool ok, const std::string& error) {
        if (!ok) engine::Log::Error("RemoteContent Initialize Error : " + error);
        *result = ok;
    });
    auto done = engine::Wait::Until([result] { return result->has_value(); });
    co_await done;
    initialized_ = **result;
    // Handles asked for while the catalogue was loading are examined now that it is here.
    if (initialized_) {
        // After a failed load this is skipped and the handles stay queued.
        auto late = std::move(GroupHandlesToInitialize);
        GroupHandlesToInitialize.clear();
        for (ContentGroupHandle* h : late) Core::VQXManager::Instance()->StartCoroutine(h->Initialize());
    }
}

engine::Routine RemoteContent::DownloadContent(std::vector<std::string> keys) {
    if (!IsInitialized()) co_await InitializeCatalog();
    auto op = ContentSystem::Shared().DownloadDependencies(keys);
    while (!op->IsDone()) {
        OnDownloadProgress.Invoke(op->PercentComplete() * 100.f);
        co_await engine::Wait::Frame();
    }
    // The loop exits without reporting the finished state, so listeners get one last value here.
    OnDownloadProgress.Invoke(op->PercentComplete() * 100.f);
}

}  // namespace VQX::RemoteContent
