#include "games/wickora/screens/ScreenManager.h"

#include "engine/core/Time.h"

namespace Wickora::Scripts::Screens {

void ScreenManager::Awake() {
    Instance = engine::Ref<ScreenManager>(this);
    firstScreen = "MainMenu";
    GameScreenManager::Awake();
}

void ScreenManager::OnDestroy() {
    // A scene left while paused must not leave the next one frozen.
    engine::Time::timeScale = 1;
}

void ScreenManager::TogglePauseIcon(bool flag) {
    if (auto* o = pauseIcon.get()) o->SetActive(flag);
}

void ScreenManager::ToggleNoInternetScreen(bool flag) {
    if (auto* o = noInternet.get()) o->SetActive(flag);
}

bool ScreenManager::NoInternetShown() const {
    auto* o = noInternet.get();
    return o && o->activeSelf();
}

nlohmann::json ScreenManager::Describe() const {
    auto out = GameScreenManager::Describe();
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
    out["pauseIcon"] = shown(pauseIcon);
    out["pauseScreen"] = shown(pauseScreen);
    out["noInternet"] = shown(noInternet);
    return out;
}

}  // namespace Wickora::Scripts::Screens
