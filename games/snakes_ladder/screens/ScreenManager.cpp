/*
 * Publishes the scene's screen manager through Instance and adds unpausing, background choice and
 * a state report to the shared race manager.
 */
#include "games/snakes_ladder/screens/ScreenManager.h"

#include "engine/core/Time.h"
#include "games/snakes_ladder/screens/GamePlay.h"

namespace Snakes_Ladder::Scripts::Screens {

void ScreenManager::Awake() {
    // Assigned before the base Awake, so code running inside it can already find this manager.
    Instance = engine::Ref<ScreenManager>(this);
    RaceScreenManager::Awake();
}

void ScreenManager::UnPause() {
    engine::Time::timeScale = 1;
    isInfoPanelShown = true;
    if (auto* gp = VQScreen::Get<GamePlay>()) gp->HideRulesCards();
}

void ScreenManager::ChangeGamePlayBg(int index) {
    // With three sprites, 0 to 2 are accepted; -1 or 3 leaves the background unchanged.
    if (index < 0 || index >= static_cast<int>(gameplayBgSprites.size())) return;
    if (auto* bg = gameplayBg.get()) bg->sprite = gameplayBgSprites[static_cast<size_t>(index)];
}

nlohmann::json ScreenManager::Describe() const {
    auto out = RaceScreenManager::Describe();
    out["isInfoPanelShown"] = isInfoPanelShown;
    out["gameplayBg"] = gameplayBg ? gameplayBg->sprite : "";
    out["noInternet"] = NoInternetShown();
    return out;
}

}  // namespace Snakes_Ladder::Scripts::Screens
