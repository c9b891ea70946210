/*
 * Publishes the game's screen manager and adds its pause button and panels to what the base class
 * reports.
 */
#include "games/wickora/screens/ScreenManager.h"

namespace Wickora::Scripts::Screens {

// Instance is set before the base's Awake, so code reached from there can already find this
// manager.
void ScreenManager::Awake() {
    Instance = engine::Ref<ScreenManager>(this);
    RaceScreenManager::Awake();
}

void ScreenManager::TogglePauseIcon(bool flag) {
    if (auto* o = pauseIcon.get()) o->SetActive(flag);
}

nlohmann::json ScreenManager::Describe() const {
    auto out = RaceScreenManager::Describe();
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
    out["pauseIcon"] = shown(pauseIcon);
    out["pauseScreen"] = shown(pauseScreen);
    out["noInternet"] = shown(noInternet);
    return out;
}

}  // namespace Wickora::Scripts::Screens
