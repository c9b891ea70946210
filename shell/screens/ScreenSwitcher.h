#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Project::Scripts::Screens {

// The one switching protocol of every screen manager: exit the old screen, swap
// panels, enter the new one; one switch at a time; the latest waiting request wins.
// TScreen needs EnterAsync(TScreen*), ExitAsync(TScreen*), InitializeScreen(), UnsetScreen().
template <class TScreen>
class ScreenSwitcher {
public:
    engine::Ref<TScreen> CurrentScreen;
    engine::Ref<TScreen> nextScreen;
    engine::Coroutine switchCoroutine;
    bool switching = false;

    void SetScreen(engine::Component& host, TScreen* screen) {
        if (!screen) return;
        if (!CurrentScreen) {
            CurrentScreen = engine::Ref<TScreen>(screen);
            screen->InitializeScreen();
            host.StartCoroutine(screen->EnterAsync(nullptr));
            return;
        }
        nextScreen = engine::Ref<TScreen>(screen);
        if (switching) return;
        switching = true;
        nextScreen = nullptr;
        switchCoroutine = host.StartCoroutine(Switch(engine::Ref<TScreen>(screen)));
        if (!switchCoroutine) switching = false;
    }

    // A request waits for the switch under way; Tick carries it out on a later frame.
    bool Waiting() const {
        TScreen* next = nextScreen.get();
        return next && next != CurrentScreen.get();
    }

    // Per-frame check: a request that waited during a switch is carried out now.
    void Tick(engine::Component& host) {
        TScreen* next = nextScreen.get();
        if (next && next != CurrentScreen.get()) SetScreen(host, next);
    }

private:
    engine::Routine Switch(engine::Ref<TScreen> target) {
        if (TScreen* cur = CurrentScreen.get()) co_await cur->ExitAsync(target.get());
        TScreen* previous = CurrentScreen.get();
        if (previous) previous->UnsetScreen();
        CurrentScreen = target;
        if (TScreen* t = target.get()) {
            t->InitializeScreen();
            co_await t->EnterAsync(previous);
        }
        switching = false;
        switchCoroutine = {};
    }
};

}  // namespace Project::Scripts::Screens
