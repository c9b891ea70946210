#include "app/StartupProbe.h"

#include <cstdio>
#include <cstdlib>

#include "engine/automation/Targets.h"
#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"

namespace parlor {

bool StartupProbeEnabled() {
    static const bool on = std::getenv("PARLOR_STARTUP_PROBE") != nullptr;
    return on;
}

void StartupProbeFrame() {
    if (!StartupProbeEnabled() || engine::Application::quitRequested) return;
    auto r = engine::Targets::Resolve("BaseMenuController.OnSettingsClick");
    if (!r.error.empty()) return;
    engine::Vector2 p;
    if (!engine::EventSystem::CenterOf(r.object, p)) return;
    // Ready when a tap at the button's centre would reach it.
    if (engine::EventSystem::Raycast(p).handler != r.object) return;
    std::fputs("parlor: menu ready\n", stderr);
    std::fflush(stderr);
    engine::Application::Quit();
}

}  // namespace parlor
