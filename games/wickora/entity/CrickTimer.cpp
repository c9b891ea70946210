#include "games/wickora/entity/CrickTimer.h"

#include "engine/core/Time.h"
#include "games/wickora/core/AudioManager.h"
#include "games/wickora/core/LevelManager.h"
#include "games/wickora/core/PlayerManager.h"
#include "games/wickora/entity/Player.h"
#include "games/wickora/rules/MatchTypes.h"

namespace Project::Games::Wickora::Scripts {

namespace W = ::Wickora::Scripts;

void CrickTimer::OnEnable() {
    clock_.Activate();
    // The bar is set at once so that the fill of the previous turn is not shown until the first
    // update.
    if (auto* f = fillBar.get()) f->fillAmount = clock_.fillAmount();
}

void CrickTimer::Update() {
    auto* pm = W::Core::PlayerManager::Instance.get();
    auto* lm = W::Core::LevelManager::Instance.get();
    if (!pm || !lm) return;
    W::Entity::Player* active = pm->GetActivePlayer();
    DiceRace::TimerFrame frame;
    frame.anyTokenPlaying = active != nullptr;
    frame.activeTokenMoving = active && active->isMoveAllowed;
    frame.realTime = lm->gameMode == W::Rules::kOnline;  // online a pause panel does not stop the timer
    frame.deltaTime = engine::Time::deltaTime;
    frame.unscaledDeltaTime = engine::Time::unscaledDeltaTime;
    const DiceRace::TimerReport report = clock_.Update(frame);
    if (report.playClockTick) W::Core::Sfx("clock_tick");
    if (report.stopClockTick) W::Core::StopSfx("clock_tick");
    if (report.timeUp) pm->TurnRanOut();
    if (auto* f = fillBar.get()) f->fillAmount = clock_.fillAmount();
}

nlohmann::json CrickTimer::Describe() const {
    return {{"_remainingDuration", clock_.remainingDuration()}, {"_isPlaying", clock_.isPlaying()}, {"disallowTimer", clock_.held()}};
}

}  // namespace Project::Games::Wickora::Scripts
