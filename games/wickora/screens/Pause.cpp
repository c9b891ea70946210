/*
 * Stops game time while the pause panel is enabled in pass-and-play, and lets the players continue
 * or leave. Both buttons hide the panel, and it is the resulting OnDisable that starts time again.
 */
#include "games/wickora/screens/Pause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ads/Ads_Core.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/rules/MatchTypes.h"
#include "games/wickora/screens/ScreenHelpers.h"

namespace Wickora::Scripts::Screens {

void Pause::OnEnable() {
    auto* lm = Core::LevelManager::Instance.get();
    if (lm && lm->gameMode == Rules::kPassNPlay) engine::Time::timeScale = 0;
}

// Sets 1 whatever the mode or earlier value, so a different time scale does not survive a pause.
void Pause::OnDisable() { engine::Time::timeScale = 1; }

void Pause::OnContinue() {
    Click();
    gameObject().SetActive(false);
}

void Pause::OnBack() {
    VQX::Ads::Ads_Core::ShowInterstitial();
    Click();
    // The match is abandoned before the main menu is requested.
    if (auto* pm = Core::PlayerManager::Instance.get()) pm->AbandonMatch();
    gameObject().SetActive(false);
    ShowScreen("MainMenu");
}

}  // namespace Wickora::Scripts::Screens
