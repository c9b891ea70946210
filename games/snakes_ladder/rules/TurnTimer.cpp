/*
 * Counts down one seat's turn, frame by frame, and reports when to start or stop the clock sound
 * and when time is up. After expiry, Update does nothing until Activate.
 */
#include "games/snakes_ladder/rules/TurnTimer.h"

namespace Snakes_Ladder::Scripts::Rules {

void TurnTimer::Activate() {
    _remainingDuration = kFullTime;
    _isExpired = false;
}

TimerReport TurnTimer::Update(const TimerFrame& frame) {
    TimerReport report;
    if (_isExpired || !frame.anyTokenPlaying || frame.activeTokenMoving) return report;

    if (_remainingDuration < kClockBelow && !_isPlaying) {
        report.playClockTick = true;
        _isPlaying = true;
    }

    // The frame that drains the last units still returns here: 0.05 left minus 0.13 gives -0.08,
    // and timeUp follows on the next running frame.
    if (_remainingDuration > 0) {
        if (frame.isInfoPanelShown) {
            const float dt = frame.againstComputer ? frame.unscaledDeltaTime : frame.deltaTime;
            _remainingDuration -= kDrainPerSecond * dt;
        }
        _fillAmount = _remainingDuration / kFullTime;
        return report;
    }

    report.stopClockTick = true;
    report.timeUp = true;
    _isPlaying = false;
    _isExpired = true;
    _fillAmount = _remainingDuration / kFullTime;
    return report;
}

}  // namespace Snakes_Ladder::Scripts::Rules
