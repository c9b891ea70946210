#include "games/wickora/screens/Pause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ads/Ads_Core.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/rules/MatchTypes.h"
#include "games/wickora/screens/ScreenHelpers.h"
#include "shell/entity/PlayerData.h"
#include "shell/stats/Statistics.h"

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
    {
        // A match left forfeits the stake against the computer; pass-and-play counts as played.
        auto* lm = Core::LevelManager::Instance.get();
        const bool online = lm && lm->gameMode == Rules::kOnline;
        using Project::Scripts::Stats::Result;
        Project::Scripts::Stats::Record({"Wickora", online ? Result::Lost : Result::Played, online ? Project::Scripts::Entity::PlayerData::CurrentBet : 0});
    }
    if (auto* pm = Core::PlayerManager::Instance.get()) pm->AbandonMatch();
    gameObject().SetActive(false);
    ShowScreen("MainMenu");
}

}  // namespace Wickora::Scripts::Screens
