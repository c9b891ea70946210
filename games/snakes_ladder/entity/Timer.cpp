/*
 * Drives one seat's turn clock: each frame it feeds the match's TimerFrame to the TurnTimer and
 * turns the returned report into a bar fill, tick sounds and the time-up event.
 */
#include "games/snakes_ladder/entity/Timer.h"

#include "games/snakes_ladder/entity/Sound.h"

namespace Snakes_Ladder::Scripts::Entity {

void Timer::OnEnable() {
    timer_.Activate();
    if (auto* f = fillBar.get()) f->fillAmount = 1;
}

void Timer::Update() {
    // Until frameSource is wired the clock stands still; calling an empty std::function would
    // throw.
    if (!frameSource) return;
    const auto report = timer_.Update(frameSource());
    if (auto* f = fillBar.get()) f->fillAmount = timer_.fillAmount();
    if (report.playClockTick) Sfx("clock_tick");
    if (report.stopClockTick) StopSfx("clock_tick");
    if (report.timeUp) OnTimeUp.Invoke(seat);
}

nlohmann::json Timer::Describe() const {
    return {{"seat", seat}, {"remainingDuration", timer_.remainingDuration()}, {"isPlaying", timer_.isPlaying()}};
}

}  // namespace Snakes_Ladder::Scripts::Entity
