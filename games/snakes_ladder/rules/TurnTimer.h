#pragma once

namespace Snakes_Ladder::Scripts::Rules {

// What one frame tells the active seat's timer.
struct TimerFrame {
    bool anyTokenPlaying = true;
    bool activeTokenMoving = false;  // the timer stands still during moves
    bool isInfoPanelShown = true;    // the rules card at match start has been dismissed
    bool againstComputer = false;
    float deltaTime = 0;          // scaled: pausing a local match stops the timer
    float unscaledDeltaTime = 0;  // real: against the computer the timer runs on
};

// What the frame asks the component to do.
struct TimerReport {
    bool playClockTick = false;  // start "clock_tick"
    bool stopClockTick = false;  // stop "clock_tick"
    // The turn ran out: the match decides what follows (DiceRace::Match::TurnRanOut).
    bool timeUp = false;
};

// The clock of one seat's turn: 100 units drained at 6.5 per second (about 15.4
// seconds a turn), ticking for the last 20 units.
class TurnTimer {
public:
    static constexpr float kFullTime = 100.0f;
    static constexpr float kDrainPerSecond = 6.5f;
    static constexpr float kClockBelow = 20.0f;

    // The seat's turn starts (its dice holder is shown): full time again.
    void Activate();

    // One frame of the active seat's turn.
    TimerReport Update(const TimerFrame& frame);

    float remainingDuration() const { return _remainingDuration; }
    bool isPlaying() const { return _isPlaying; }
    bool isExpired() const { return _isExpired; }
    float fillAmount() const { return _fillAmount; }

private:
    float _remainingDuration = kFullTime;
    bool _isPlaying = false;  // this timer's clock sound has been started
    // The turn has run out; nothing more happens until the next Activate, so a
    // timer left shown can never count one lost turn twice.
    bool _isExpired = false;
    float _fillAmount = 1.0f;
};

}  // namespace Snakes_Ladder::Scripts::Rules
