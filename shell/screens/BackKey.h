#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Project::Scripts::Screens {

// Routes each back-key press to exactly one taker: the settings panel while it is
// shown; else the shell's manager while one of its own screens is open or coming
// (also over a game); else the live game's manager. The taker is decided once per
// frame from the state before anyone acts on the press, so a handler that switches
// screens cannot hand the same press on to a second manager.
class BackKey {
public:
    enum class Taker { None, SettingsPanel, Shell, Game };

    static bool ForSettingsPanel() { return ThisFrame() == Taker::SettingsPanel; }
    static bool ForShell() { return ThisFrame() == Taker::Shell; }
    static bool ForGame(const engine::Component& manager);
    // The taker of this frame's press; None when back was not pressed.
    static Taker ThisFrame();

    // Forgets the last decision (a relaunch inside one process restarts frame numbers).
    static void Reset();
};

}  // namespace Project::Scripts::Screens
