/*
 * Times start-up on stderr when the environment variable is set, even to an empty value. Marks
 * print elapsed time, and the per-frame check waits until the settings button resolves, has a
 * centre and receives a raycast there, then reports and quits.
 */
#include "app/StartupProbe.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/automation/Targets.h"
#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"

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

}  // namespace parlor
