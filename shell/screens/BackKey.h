#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Project::Scripts::Screens {

// Routes each back-key press to exactly one taker: the window, list or prompt opened
// last while any is open (and no dialog box is shown); else the settings panel while it is
// shown; else the shell's manager while one of its own screens is open or coming
// (also over a game); else the live game's manager. The taker is decided once per
// frame from the state before anyone acts on the press, so a handler that switches
// screens cannot hand the same press on to a second manager.
class BackKey {
public:
    enum class Taker { None, Window, SettingsPanel, Shell, Game };

    // Makes `window` take the back key while it is active: `close` runs on a press
    // that finds it the topmost open window. Returns the registration (a component on it).
    static class BackKeyTaker& Register(engine::GameObject& window, std::function<void()> close);

    static bool ForSettingsPanel() { return ThisFrame() == Taker::SettingsPanel; }
    static bool ForShell() { return ThisFrame() == Taker::Shell; }
    static bool ForGame(const engine::Component& manager);
    // The taker of this frame's press; None when back was not pressed.
    static Taker ThisFrame();

    static bool ForWindow(const BackKeyTaker& taker);
    // True while nothing is open over the screens: no dialog box, settings panel or
    // registered window. A game's keys act only then, as its buttons could be touched.
    static bool NothingOpen();

    // Forgets the last decision and every open window (a relaunch inside one process restarts frame numbers).
    static void Reset();
};

// An open window's claim on the back key, made by BackKey::Register: it joins the
// stack of open windows when enabled and leaves it when disabled or destroyed.
class BackKeyTaker : public engine::Component {
    PARLOR_COMPONENT(BackKeyTaker)
public:
    std::function<void()> close;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // A press is input, and input wakes the loop.
    bool WantsUpdate() const override { return false; }
};

}  // namespace Project::Scripts::Screens
