#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/AutomationLoop.h"
#include "app/StartupProbe.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessAudio.h"
#include "engine/platform/headless/HeadlessRenderer.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/prefs/PlayerPrefs.h"

namespace parlor {

namespace {
// The window's place on the desktop, kept across launches in the preference store.
constexpr const char* kWindowKey = "WindowGeometry";

std::optional<engine::WindowGeometry> StoredWindowGeometry() {
    auto j = nlohmann::json::parse(engine::PlayerPrefs::GetString(kWindowKey), nullptr, false);
    if (!j.is_object()) return std::nullopt;
    engine::WindowGeometry g;
    auto num = [&](const char* key, int& out) {
        if (auto it = j.find(key); it != j.end() && it->is_number_integer()) out = it->get<int>();
    };
    num("x", g.x);
    num("y", g.y);
    num("width", g.width);
    num("height", g.height);
    if (auto it = j.find("fullscreen"); it != j.end() && it->is_boolean()) g.fullscreen = it->get<bool>();
    if (g.width <= 0 || g.height <= 0) return std::nullopt;
    return g;
}

void StoreWindowGeometry(const engine::WindowGeometry& g) {
    nlohmann::json j{{"x", g.x}, {"y", g.y}, {"width", g.width}, {"height", g.height}, {"fullscreen", g.fullscreen}};
    engine::PlayerPrefs::SetString(kWindowKey, j.dump());
}
}  // namespace

int RunWindowLoop(const AppOptions& options, std::string& error) {
    engine::SdlAudio audio;
    engine::AudioBackend::current = &audio;
    long frames = 0;
    engine::WindowOptions window;
    window.renderDriver = engine::Settings::GetString("render_driver", "software");
    window.geometry = StoredWindowGeometry();
    window.onClose = StoreWindowGeometry;
    bool ok = engine::RunWindow(window, [&audio, &frames, &options](double dt) {
        if (options.frames >= 0 && frames++ >= options.frames) engine::Application::Quit();
        // Checked before stepping: the frame that made the menu ready has been drawn by now.
        if (frames <= 3) StartupMark("frame");
        StartupProbeFrame();
        // Long stalls (a dragged window) must not make the game jump ahead.
        engine::Engine::Step(dt > 0.25 ? 0.25 : dt);
        audio.SyncListener();
    }, error);
    engine::AudioBackend::current = nullptr;
    return ok ? 0 : 3;
}

}  // namespace parlor
