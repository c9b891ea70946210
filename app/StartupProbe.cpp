#include "app/StartupProbe.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/Targets.h"
#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace parlor {

namespace {
const auto kMainStart = std::chrono::steady_clock::now();
}

void StartupMark(const char* step) {
    if (!StartupProbeEnabled()) return;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kMainStart).count();
    std::fprintf(stderr, "parlor: %7.1f ms %s\n", ms, step);
}

bool StartupProbeEnabled() {
    // Read once; later changes to the environment have no effect.
    static const bool on = std::getenv("PARLOR_STARTUP_PROBE") != nullptr;
    return on;
}

void StartupProbeFrame() {
    // The quit check keeps the ready line from printing again in later frames.
    if (!StartupProbeEnabled() || engine::Application::quitRequested) return;
    auto r = engine::Targets::Resolve("BaseMenuController.OnSettingsClick");
    if (!r.error.empty()) return;
    engine::Vector2 p;
    if (!engine::EventSystem::CenterOf(r.object, p)) return;
    // Ready when a tap at the button's centre would reach it.
    if (engine::EventSystem::Raycast(p).handler != r.object) return;
    StartupMark("menu ready");
    std::fputs("parlor: menu ready\n", stderr);
    std::fflush(stderr);
    engine::Application::Quit();
}

namespace {
// The handlers PARLOR_PROBE_TAPS lists, in turn; null when it is not set.
const std::vector<std::string>* Taps() {
    static const std::optional<std::vector<std::string>> taps = []() -> std::optional<std::vector<std::string>> {
        const char* list = std::getenv("PARLOR_PROBE_TAPS");
        if (!list) return std::nullopt;
        std::vector<std::string> out;
        std::stringstream in(list);
        for (std::string t; std::getline(in, t, ',');)
            if (!t.empty()) out.push_back(t);
        return out;
    }();
    return taps ? &*taps : nullptr;
}
size_t nextTap = 0;  // past the end once "taps done" is printed
}  // namespace

bool ProbeWantsFrames() {
    if (StartupProbeEnabled() && !engine::Application::quitRequested) return true;
    const auto* taps = Taps();
    return taps && nextTap <= taps->size();
}

void TapProbeFrame() {
    const auto* list = Taps();
    if (!list) return;
    const auto& taps = *list;
    size_t& next = nextTap;
    if (next == taps.size()) {
        std::fputs("parlor: taps done\n", stderr);
        std::fflush(stderr);
        ++next;
        return;
    }
    if (next > taps.size()) return;
    auto r = engine::Targets::Resolve(taps[next]);
    if (!r.error.empty()) return;
    engine::Vector2 p;
    if (!engine::EventSystem::CenterOf(r.object, p) || engine::EventSystem::Raycast(p).handler != r.object) return;
    engine::Input::QueuePointer({engine::PointerEvent::Kind::Down, p, 0});
    engine::Input::QueuePointer({engine::PointerEvent::Kind::Up, p, 0});
    ++next;
}

}  // namespace parlor
