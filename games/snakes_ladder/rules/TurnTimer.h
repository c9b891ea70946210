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
    int missedMoveIndex = -1;    // turn missed-turn indicator n (0..3) red
    bool passTurn = false;       // the turn ran out: hide the ring, TogglePlayer
    // The 4th lost turn: log kExhaustedLog, hide the ring, ForfeitCurrentPlayer
    // (which passes the turn itself) and ShowWinScreen(false). passTurn stays false.
    bool forfeit = false;
};

// The turn timer of one seat: 100 units drained at 6.5 per second (about 15.4
// seconds a turn). Against the computer each lost turn counts in the seat's
// exhaustCount and the 4th forfeits the match; local matches only pass the turn.
class TurnTimer {
public:
    static constexpr float kFullTime = 100.0f;
    static constexpr float kDrainPerSecond = 6.5f;
    static constexpr float kClockBelow = 20.0f;
    static constexpr int kForfeitAt = 4;
    static constexpr const char* kExhaustedLog = "player's turn is exhausted";

    // The seat's turn starts (its dice holder is shown): full time again.
    void Activate();

    // One frame of the active seat's turn; exhaustCount is the active token's.
    TimerReport Update(const TimerFrame& frame, int& exhaustCount);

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
