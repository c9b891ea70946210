#include "games/snakes_ladder/entity/Timer.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "games/snakes_ladder/core/AudioManager.h"
#include "games/snakes_ladder/core/LevelManager.h"
#include "games/snakes_ladder/core/PlayerManager.h"
#include "games/snakes_ladder/entity/Dice.h"
#include "games/snakes_ladder/entity/Player.h"
#include "games/snakes_ladder/screens/GamePlay.h"
#include "games/snakes_ladder/screens/ScreenManager.h"

namespace Snakes_Ladder::Scripts::Entity {

using Core::LevelManager;
using Core::PlayerManager;

void Timer::OnEnable() {
    timer_.Activate();
    if (auto* f = fillBar.get()) f->fillAmount = 1;
}

void Timer::Update() {
    auto* pm = PlayerManager::Instance.get();
    auto* lm = LevelManager::Instance.get();
    auto* sm = Screens::ScreenManager::Instance.get();
    if (!pm || !lm || !sm) return;
    Player* active = pm->GetActivePlayer();
    const int seat = pm->order.GetActivePlayer();
    Dice* die = seat >= 0 ? pm->dices[static_cast<size_t>(seat)].get() : nullptr;

    Rules::TimerFrame frame;
    frame.anyTokenPlaying = active && pm->matchRunning();
    // From the roll until the turn passes the die is spent; a turn that ran out then would hand the move to the next seat.
    frame.activeTokenMoving = (active && active->isMoveAllowed) || (die && !die->isDiceTurn);
    frame.isInfoPanelShown = sm->isInfoPanelShown;
    frame.againstComputer = lm->AgainstComputer();
    frame.deltaTime = engine::Time::deltaTime;
    frame.unscaledDeltaTime = engine::Time::unscaledDeltaTime;
    int spare = 0;
    auto report = timer_.Update(frame, active ? active->exhaustCount : spare);
    if (auto* f = fillBar.get()) f->fillAmount = timer_.fillAmount();

    if (report.playClockTick) Core::Sfx("clock_tick");
    if (report.stopClockTick) Core::StopSfx("clock_tick");
    if (report.missedMoveIndex >= 0)
        if (auto* gp = dynamic_cast<Screens::GamePlay*>(Screens::VQScreen::Slot("GamePlay"))) gp->ApplyMissedMove(report.missedMoveIndex, seat);
    if (report.forfeit) {
        engine::Log::Info(Rules::TurnTimer::kExhaustedLog);
        pm->ForfeitCurrentPlayer();
    } else if (report.passTurn) {
        if (active) active->ShowRing(false);
        pm->TogglePlayer();
    }
}

nlohmann::json Timer::Describe() const {
    return {{"seat", seat}, {"remainingDuration", timer_.remainingDuration()}, {"isPlaying", timer_.isPlaying()}};
}

}  // namespace Snakes_Ladder::Scripts::Entity
