#include "games/dice_race/TurnTimer.h"

namespace DiceRace {

void TurnTimer::Activate() {
    remaining_ = kFullTime;
    held_ = false;
    expired_ = false;
}

TimerReport TurnTimer::Update(const TimerFrame& frame) {
    TimerReport report;
    if (expired_ || !frame.anyTokenPlaying || frame.activeTokenMoving) return report;
    if (remaining_ < kClockBelow && !playing_) {
        report.playClockTick = true;
        playing_ = true;
    }
    if (remaining_ > 0) {
        if (frame.draining && !held_) remaining_ -= kDrainPerSecond * (frame.realTime ? frame.unscaledDeltaTime : frame.deltaTime);
        return report;
    }
    report.stopClockTick = true;
    report.timeUp = true;
    playing_ = false;
    expired_ = true;
    return report;
}

}  // namespace DiceRace
