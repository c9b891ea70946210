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

void ShowStartupError(const std::string& error) {
    // Without a display the line already printed on stderr is the whole message.
    engine::ShowErrorBox("Parlor cannot start", error);
}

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
    // Closing SDL's audio waits for its threads (a buffer period, or ALSA's hot-plug
    // poll: 40-100 ms) just before the process ends and the system frees it all the
    // same, so the device is silenced and left open. Kept reachable, never deleted.
    static engine::SdlAudio* leftOpen = nullptr;
    leftOpen = new engine::SdlAudio;
    engine::SdlAudio& audio = *leftOpen;
    engine::AudioBackend::current = &audio;
    long frames = 0;
    engine::WindowOptions window;
    window.renderDriver = engine::Settings::GetString("render_driver", "software");
    // Checked once a frame has been drawn, so the frame that made the menu ready is on screen.
    window.afterFrame = [](SDL_Window*, bool) { StartupProbeFrame(); };
    // A run that counts frames, and the probes, need frames even where the menu would sleep.
    window.keepStepping = [&frames, &options] { return (options.frames >= 0 && frames < options.frames) || ProbeWantsFrames(); };
    window.geometry = StoredWindowGeometry();
    window.onClose = StoreWindowGeometry;
    bool ok = engine::RunWindow(window, [&audio, &frames, &options](double dt) {
        if (frames < 3) StartupMark("frame");
        // The window loop sleeps while nothing is due, so dt is whatever really passed.
        engine::Engine::Step(dt);
        TapProbeFrame();
        audio.SyncListener();
        ++frames;
        if (options.frames >= 0 && frames >= options.frames) engine::Application::Quit();
    }, error);
    StartupMark("window closed");
    audio.Silence();
    engine::AudioBackend::current = nullptr;
    return ok ? 0 : 3;
}

}  // namespace parlor
