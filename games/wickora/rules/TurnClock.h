#pragma once

namespace Wickora::Scripts::Rules {

// What one frame tells a player's turn timer.
struct ClockFrame {
    bool anyTokenPlaying = true;
    bool activeTokenWalking = false;  // the timer stands still while the token walks
    bool online = false;              // online the timer runs on real time, so a pause panel does not stop it
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
};

// What the frame asks the timer's component to do.
struct ClockReport {
    bool playClockTick = false;
    bool stopClockTick = false;
    bool timeUp = false;  // hide the active token's ring and pass the turn
};

// One player's turn timer: 100 units drained at 6.5 a second, about 15.4 seconds a turn. The warning
// tick starts once less than 20 remain; its flag is cleared only when the time runs out, so the tick
// starts at most once between two expiries, however many turns are rolled in time.
class TurnClock {
public:
    static constexpr float kFullTime = 100.0f;
    static constexpr float kDrainPerSecond = 6.5f;
    static constexpr float kWarningBelow = 20.0f;

    // The timer is shown with its player's dice: full time, counting allowed.
    void Activate();
    ClockReport Update(const ClockFrame& frame);

    float _remainingDuration = kFullTime;
    bool _isPlaying = false;    // the warning tick was started
    bool disallowTimer = false;  // counting is stopped (the dice was tapped)
    float fillAmount() const { return _remainingDuration / kFullTime; }

private:
    // The turn ran out; a timer left shown must not pass a second turn before it is shown again.
    bool expired_ = false;
};

}  // namespace Wickora::Scripts::Rules
