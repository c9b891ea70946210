/*
 * Drains one turn's time frame by frame and reports its expiry once, after which Update stays
 * silent until Activate is called.
 */
#include "games/wickora/rules/TurnClock.h"

namespace Wickora::Scripts::Rules {

void TurnClock::Activate() {
    _remainingDuration = kFullTime;
    disallowTimer = false;
    expired_ = false;
}

ClockReport TurnClock::Update(const ClockFrame& frame) {
    ClockReport report;
    if (expired_ || !frame.anyTokenPlaying || frame.activeTokenWalking) return report;
    if (_remainingDuration < kWarningBelow && !_isPlaying) {
        report.playClockTick = true;
        _isPlaying = true;
    }
    if (_remainingDuration > 0) {
        // The value may drop below zero here; the return that follows leaves the expiry to the
        // next counted frame.
        if (!disallowTimer) _remainingDuration -= kDrainPerSecond * (frame.online ? frame.unscaledDeltaTime : frame.deltaTime);
        return report;
    }
    report.stopClockTick = true;
    report.timeUp = true;
    _isPlaying = false;
    expired_ = true;
    return report;
}

}  // namespace Wickora::Scripts::Rules
