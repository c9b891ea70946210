#include "games/dice_race/TurnTimer.h"

#include <gtest/gtest.h>

namespace {

using namespace DiceRace;

constexpr float kStep = 1.0f / 60;

TimerFrame Frame(bool realTime = false, float dt = kStep, float unscaled = kStep) {
    TimerFrame f;
    f.realTime = realTime;
    f.deltaTime = dt;
    f.unscaledDeltaTime = unscaled;
    return f;
}

// Frames of one turn until the timer reports its end, with the time of the warning tick.
struct TurnRun {
    float seconds = 0;
    float tickAt = -1;
    TimerReport last;
    bool timeUp = false;
};
TurnRun RunTurn(TurnTimer& timer, const TimerFrame& frame, float limit = 60) {
    TurnRun run;
    timer.Activate();
    for (; run.seconds < limit; run.seconds += kStep) {
        const TimerReport r = timer.Update(frame);
        if (r.playClockTick) run.tickAt = run.seconds;
        if (r.timeUp) {
            run.last = r;
            run.timeUp = true;
            break;
        }
    }
    return run;
}

TEST(TurnTimerTest, ATurnRunsOutAfterAbout15SecondsWithTheTickForTheLastThreeAndIsReportedOnce) {
    TurnTimer timer;
    for (int turn = 0; turn < 3; ++turn) {
        const TurnRun run = RunTurn(timer, Frame());
        ASSERT_TRUE(run.timeUp);
        EXPECT_NEAR(run.seconds, 100 / 6.5, 0.05);
        EXPECT_NEAR(run.tickAt, 80 / 6.5, 0.05) << "the tick sounds for the last 20 units";
        EXPECT_TRUE(run.last.stopClockTick);
        EXPECT_FALSE(timer.isPlaying()) << "running out clears the warning";
    }
    // A timer left shown never reports its turn a second time.
    for (int i = 0; i < 120; ++i) EXPECT_FALSE(timer.Update(Frame()).timeUp);
    EXPECT_TRUE(timer.isExpired());
}

TEST(TurnTimerTest, DrainsOnlyWhileTheTurnIsReallyRunningOnTheClockItRunsOn) {
    struct Case {
        const char* what;
        TimerFrame frame;
        bool hold;
        bool drains;
    } cases[] = {
        {"running", Frame(), false, true},
        {"token moving", [] { auto f = Frame(); f.activeTokenMoving = true; return f; }(), false, false},
        {"rules card up", [] { auto f = Frame(); f.draining = false; return f; }(), false, false},
        {"no token playing", [] { auto f = Frame(); f.anyTokenPlaying = false; return f; }(), false, false},
        {"dice tapped", Frame(), true, false},
        {"game time, paused", Frame(false, 0, kStep), false, false},
        {"real time, paused", Frame(true, 0, kStep), false, true},
        {"real time, only game time passes", Frame(true, kStep, 0), false, false},
    };
    for (const Case& c : cases) {
        TurnTimer timer;
        timer.Activate();
        if (c.hold) timer.Hold();
        for (int i = 0; i < 60; ++i) timer.Update(c.frame);
        EXPECT_NEAR(timer.remainingDuration(), c.drains ? 100 - 6.5 : 100, 1e-3) << c.what;
        EXPECT_NEAR(timer.fillAmount(), timer.remainingDuration() / 100, 1e-6) << c.what;
    }
    TurnTimer held;
    held.Activate();
    held.Hold();
    held.Activate();
    EXPECT_FALSE(held.held()) << "the next turn counts again";
}

TEST(TurnTimerTest, TheWarningStartsOnceBetweenTwoExpiries) {
    TurnTimer timer;
    timer.Activate();
    bool ticked = false;
    while (!ticked) ticked = timer.Update(Frame()).playClockTick;
    // The seat rolls in the warning (the dice holds the timer, the component stops the sound);
    // its next turn reaches the last seconds again without a new tick, until a turn runs out.
    timer.Hold();
    for (int i = 0; i < 60 * 10; ++i) EXPECT_FALSE(timer.Update(Frame()).timeUp);
    const TurnRun next = RunTurn(timer, Frame());
    EXPECT_TRUE(next.timeUp);
    EXPECT_LT(next.tickAt, 0) << "the warning was already started in an earlier turn";
    EXPECT_GT(RunTurn(timer, Frame()).tickAt, 0) << "after an expiry the warning sounds again";
}

}  // namespace
