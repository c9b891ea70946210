#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "shell/screens/GameScreens.h"

namespace DiceRace {

// What a dice-race game's screen manager adds to the shell's: it opens on "MainMenu", unfreezes
// time when its scene goes, and owns the no-connection overlay. The game keeps its own instance.
template <class TScreen>
class RaceScreenManager : public Project::Scripts::Screens::GameScreenManager<TScreen> {
public:
    engine::Ref<engine::GameObject> noInternet;

    void ToggleNoInternetScreen(bool flag) {
        if (auto* o = noInternet.get()) o->SetActive(flag);
    }
    bool NoInternetShown() const {
        auto* o = noInternet.get();
        return o && o->activeSelf();
    }

    void Awake() override {
        this->firstScreen = "MainMenu";
        Project::Scripts::Screens::GameScreenManager<TScreen>::Awake();
    }
    // A scene left while paused must not leave the next one frozen.
    void OnDestroy() override { engine::Time::timeScale = 1; }
};

}  // namespace DiceRace
