#include "games/sudoku/screens/ScreenManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/sudoku/core/LevelManager.h"
#include "games/sudoku/rules/PlayRules.h"
#include "games/sudoku/screens/Timer.h"

namespace Project::Games::Sudoku::Scripts::Screens {

void ScreenManager::Awake() {
    // Set before the base Awake, so code that runs there already finds this instance.
    Instance = engine::Ref<ScreenManager>(this);
    GameScreenManager::Awake();
}

void ScreenManager::Start() {
    GameScreenManager::Start();
    if (auto* lm = Core::LevelManager::Instance.get()) lm->StartGame();
}

void ScreenManager::OnDestroy() {
    // A scene left while paused or won must not leave the next one frozen.
    engine::Time::timeScale = 1;
}

float ScreenManager::Clock() const {
    auto* t = timer.get();
    return t ? t->time : 0;
}

void ScreenManager::SetClock(float seconds) {
    if (auto* t = timer.get()) t->time = seconds;
}

void ScreenManager::ToggleLoading(bool flag) {
    if (auto* l = loading.get()) l->ToggleLoading(flag);
}

bool ScreenManager::LoadingShown() const {
    auto* l = loading.get();
    return l && l->isLoadingShown;
}

nlohmann::json ScreenManager::Describe() const {
    auto out = GameScreenManager::Describe();
    out["clock"] = Clock();
    out["clockText"] = Rules::ClockText(Clock());
    out["loading"] = LoadingShown();
    out["timeScale"] = engine::Time::timeScale;
    return out;
}

void Timer::Update() {
    time += engine::Time::deltaTime;
    if (auto* t = timerTxt.get()) {
        std::string s = Rules::ClockText(time);
        if (t->text != s) t->text = s;
    }
    // Game time, so a paused game (time scale 0) is not woken at all.
    if (!IsInvoking("tick")) InvokeRepeating("tick", std::floor(time) + 1 - time + 1e-3, 1, [] {});
}

void Loading::ToggleLoading(bool flag) {
    isLoadingShown = flag;
    gameObject().SetActive(flag);
}

}  // namespace Project::Games::Sudoku::Scripts::Screens
