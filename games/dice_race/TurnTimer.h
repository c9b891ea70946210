#pragma once

// The turn timer of the dice-race games: one rule for every game of the family.
namespace DiceRace {

// What one frame tells the active seat's timer.
struct TimerFrame {
    bool anyTokenPlaying = true;
    bool activeTokenMoving = false;  // the timer stands still while the token moves
    // The time drains only while this holds (the rules card at a match's start has been dismissed).
    bool draining = true;
    // The timer runs on real time (against the computer, or online), so a pause panel does not
    // stop it; otherwise it runs on game time and pausing a local match stops it.
    bool realTime = false;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
};

// What the frame asks the timer's component to do.
struct TimerReport {
    bool playClockTick = false;  // start "clock_tick"
    bool stopClockTick = false;  // stop "clock_tick"
    // The turn ran out: the match decides what follows (DiceRace::Match::TurnRanOut).
    bool timeUp = false;
};

// One seat's turn: 100 units drained at 6.5 a second (about 15.4 seconds), the warning tick once
// less than 20 remain. The tick's flag is cleared only when the time runs out, so the tick starts
// at most once between two expiries, however many turns are rolled in time.
class TurnTimer {
public:
    static constexpr float kFullTime = 100.0f;
    static constexpr float kDrainPerSecond = 6.5f;
    static constexpr float kClockBelow = 20.0f;

    // The seat's turn starts (its timer is shown with its dice): full time, counting allowed.
    void Activate();
    // The dice was tapped: the time stops draining until the next Activate.
    void Hold() { held_ = true; }
    TimerReport Update(const TimerFrame& frame);

    float remainingDuration() const { return remaining_; }
    float fillAmount() const { return remaining_ / kFullTime; }
    bool isPlaying() const { return playing_; }  // the warning tick was started
    bool isExpired() const { return expired_; }
    bool held() const { return held_; }

private:
    float remaining_ = kFullTime;
    bool playing_ = false;
    bool held_ = false;
    // The turn has run out; nothing more happens until the next Activate, so a timer left shown
    // can never count or pass one lost turn twice.
    bool expired_ = false;
};

}  // namespace DiceRace
