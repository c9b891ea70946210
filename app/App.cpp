#include "app/App.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <iostream>
#include <string>

#include "app/AutomationLoop.h"
#include "app/StartupProbe.h"
#include "app/dev/ArtGlue.h"
#include "app/dev/GalleryScene.h"
#include "engine/automation/Driver.h"
#include "engine/platform/headless/HeadlessAudio.h"
#include "engine/platform/headless/HeadlessRenderer.h"
#include "app/GameTable.h"
#include "app/ProcessState.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/core/ShippedFiles.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "economy/EconomyScreens.h"
#include "framework/FrameworkSetup.h"
#include "framework/ads/Ads_Core.h"
#include "framework/core/PlayerInfo.h"
#include "framework/remote/RemoteConfig_Core.h"
#include "shell/ShellSetup.h"

namespace parlor {

namespace {
bool ApplySetting(const std::string& kv, std::string& error) {
    auto eq = kv.find('=');
    // Only the first '=' splits, so a=b=c sets a to b=c; an empty key is refused.
    if (eq == std::string::npos || eq == 0) {
        error = "--set needs key=value, got '" + kv + "'";
        return false;
    }
    std::string key = kv.substr(0, eq), raw = kv.substr(eq + 1);
    // Parsing without exceptions lets plain text through: n=5 stores the number 5, n=abc stores
    // the string abc, and n= stores an empty string.
    auto v = nlohmann::json::parse(raw, nullptr, false);
    engine::Settings::Set(key, v.is_discarded() ? nlohmann::json(raw) : v);
    return true;
}
}  // namespace

AppSession::AppSession() = default;
AppSession::~AppSession() { Shutdown(); }

bool AppSession::Start(const AppOptions& o, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(o.dataDir, ec);
    if (ec) {
        error = "cannot create the data directory " + o.dataDir.string() + ": " + ec.message();
        return false;
    }
    engine::Application::persistentDataPath = o.dataDir.string();

    for (auto& kv : o.settings)
        if (!ApplySetting(kv, error)) return false;
    if (o.automation) engine::Settings::Set("automation", true);
    if (!engine::Settings::Load(o.configFile, error)) return false;
    if (!engine::Settings::Has("assets_dir")) engine::Settings::Set("assets_dir", engine::ShippedAssetsDir().string());
    engine::Application::isDebugBuild = engine::Settings::GetBool("debug_build", false);

    engine::Log::SetStderr(!engine::Settings::GetBool("quiet", false));
    engine::Log::OpenFile(o.dataDir / "logs");
    engine::Log::Info("Shipped files from " + engine::Settings::GetString("assets_dir"));
    if (!engine::PlayerPrefs::Open(o.dataDir / "prefs.db")) {
        // Starting on an empty store would show a new player over a save that is still there.
        error = "cannot open the saved progress " + (o.dataDir / "prefs.db").string() + " : " +
                engine::PlayerPrefs::OpenError() +
                ". It was left untouched; free some disk space or fix the file's access rights, then start again.";
        return false;
    }

    if (o.seed) engine::Random::Seed(*o.seed);
    if (!o.clock.empty()) {
        auto when = engine::DateTime::ParseIso(o.clock);
        if (!when) {
            error = "--clock must be an ISO local date-time like 2026-12-22T10:00:00, got '" + o.clock + "'";
            return false;
        }
        engine::Clock::SetNow(*when);
    }
    if (o.offline) engine::Application::internetReachability = engine::NetworkReachability::NotReachable;

    StartupMark("settings, logs and preferences");
    InstallArtProviders();
    if (o.automation || o.headless) {
        // Drawn only when a screenshot is asked for; silent.
        std::string why;
        offscreen_ = engine::HeadlessRenderer::Create(why);
        if (offscreen_) engine::RenderBackend::current = offscreen_.get();
        else engine::Log::Warning("No offscreen renderer: " + why);
        silence_ = std::make_unique<engine::HeadlessAudio>();
        engine::AudioBackend::current = silence_.get();
    }
    VQX::RegisterModuleKinds();
    Project::Scripts::Base::InstallShell(o.automation);
    Project::Scripts::Economy::RegisterEconomyScreens();
    RegisterScenes();
    RegisterGalleryScene();
    std::string first = o.scene.empty() ? "Base" : o.scene;
    if (!engine::SceneManager::IsRegistered(first)) {
        error = "no scene named '" + first + "'";
        return false;
    }
    StartupMark("scenes registered");
    engine::SceneManager::LoadScene(first);
    StartupMark("first scene built");
    started_ = true;
    return true;
}

void AppSession::Shutdown() {
    // RunApp shuts down explicitly and the destructor calls this again; the flag makes the second
    // call do nothing.
    if (!started_) return;
    started_ = false;
    engine::Application::RunQuitHandlers();
    // Must come before the reset, which closes the preference store.
    engine::PlayerPrefs::Save();
    // A relaunch inside one process (scenario tests) starts every layer afresh.
    ResetProcessState();
    engine::Log::CloseFile();
    // The pointer is cleared only if it still names this session's renderer, so a backend
    // installed by other code stays in place.
    if (engine::RenderBackend::current == offscreen_.get()) engine::RenderBackend::current = nullptr;
    if (engine::AudioBackend::current == silence_.get()) engine::AudioBackend::current = nullptr;
    offscreen_.reset();
    silence_.reset();
}

int RunApp(int argc, char** argv) {
    StartupMark("main");
    AppOptions options;
    if (auto code = ParseOptions(argc, argv, options)) return *code;
    // Attached before start-up, so the first log.take / events.take also return what start-up reported.
    std::unique_ptr<engine::Driver> driver;
    if (options.automation) driver = std::make_unique<engine::Driver>();
    AppSession session;
    std::string error;
    if (!session.Start(options, error)) {
        std::cerr << "parlor: " << error << "\n";
        if (options.automation) std::cout << nlohmann::json{{"ok", false}, {"error", "parlor: " + error}}.dump() << "\n" << std::flush;
        else if (!options.headless) ShowStartupError(error);
        return 2;
    }
    int code = 0;
    if (options.automation) {
        code = RunAutomationLoop(*driver, std::cin, std::cout);
    } else if (options.headless) {
        // An open-ended headless run keeps real time; a counted one runs as fast as it can.
        auto next = std::chrono::steady_clock::now();
        for (long f = 0; (options.frames < 0 || f < options.frames) && !engine::Application::quitRequested; ++f) {
            engine::Engine::Step(engine::Engine::kFixedStep);
            StartupProbeFrame();
            if (options.frames < 0) {
                next += std::chrono::microseconds(16667);
                std::this_thread::sleep_until(next);
            }
        }
    } else {
        code = RunWindowLoop(options, error);
        if (code != 0) std::cerr << "parlor: " << error << "\n";
    }
    StartupMark("loop ended");
    driver.reset();
    session.Shutdown();
    StartupMark("shut down");
    return code;
}

}  // namespace parlor
