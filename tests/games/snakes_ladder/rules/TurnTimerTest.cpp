/*
 * Steps the turn timer frame by frame with made-up frame times, so no real time passes. Activate
 * starts a turn and each Update reports whether the clock sound should start or the turn is over.
 * The tests cover the length of a turn, the conditions that hold it, and what carries over from
 * one turn to the next.
 */
#include "games/snakes_ladder/rules/TurnTimer.h"

#include <gtest/gtest.h>

namespace {

using namespace Snakes_Ladder::Scripts::Rules;

constexpr float kStep = 1.0f / 60;

// A dt of 0 with the unscaled time still running represents a paused game: a local match then
// holds its timer, while a match against the computer keeps draining.
TimerFrame Frame(bool againstComputer, float dt = kStep, float unscaled = kStep) {
    TimerFrame f;
    f.againstComputer = againstComputer;
    f.deltaTime = dt;
    f.unscaledDeltaTime = unscaled;
    return f;
}

struct RunOut {
    float seconds = 0;
    // Stays at -1 if no clock tick is reported during the turn.
    float clockAt = -1;
    TimerReport last;
};

// Runs one turn of frames until the timer reports the end of the turn.
RunOut RunTurn(TurnTimer& timer, const TimerFrame& frame) {
    RunOut out;
    timer.Activate();
    // At most 3600 frames, or 60 seconds, about four times a full turn, so a timer that never ends
    // cannot hang the test.
    for (int i = 0; i < 60 * 60; ++i) {
        const TimerReport r = timer.Update(frame);
        if (r.playClockTick) out.clockAt = out.seconds;
        if (r.timeUp) {
            out.last = r;
            return out;
        }
        out.seconds += kStep;
    }
    return out;
}

TEST(TurnTimerTest, ATurnRunsOutAfterAbout15SecondsWithTheClockForTheLastThree) {
    TurnTimer timer;
    for (int turn = 0; turn < 3; ++turn) {
        const RunOut run = RunTurn(timer, Frame(false));
        // 100 units drain at 6.5 a second, which takes about 15.4 seconds; the margin of 0.05 is
        // three frames.
        EXPECT_NEAR(run.seconds, 100 / 6.5, 0.05);
        EXPECT_TRUE(run.last.stopClockTick);
        // The clock ticks for the last 20 units, about 3.1 seconds.
        EXPECT_NEAR(run.seconds - run.clockAt, 20 / 6.5, 0.05);
        EXPECT_FALSE(timer.isPlaying());
    }
}

TEST(TurnTimerTest, DrainsOnlyWhileTheTurnIsReallyRunning) {
    struct Case {
        const char* what;
        TimerFrame frame;
        bool drains;
    } cases[] = {
        {"running", Frame(false), true},
        {"token moving", [] { auto f = Frame(false); f.activeTokenMoving = true; return f; }(), false},
        {"rules card up", [] { auto f = Frame(false); f.isInfoPanelShown = false; return f; }(), false},
        {"no token playing", [] { auto f = Frame(false); f.anyTokenPlaying = false; return f; }(), false},
        {"local match paused", Frame(false, 0, kStep), false},
        {"computer match paused", Frame(true, 0, kStep), true},
    };
    for (const Case& c : cases) {
        TurnTimer timer;
        timer.Activate();
        for (int i = 0; i < 60; ++i) timer.Update(c.frame);
        // 60 frames make one second, so a running timer loses 6.5 units and stands at 93.5.
        EXPECT_NEAR(timer.remainingDuration(), c.drains ? 100 - 6.5 : 100, 1e-3) << c.what;
        EXPECT_NEAR(timer.fillAmount(), timer.remainingDuration() / 100, 1e-6) << c.what;
    }
}

TEST(TurnTimerTest, AnExpiredTimerReportsItsTurnOnce) {
    TurnTimer timer;
    RunTurn(timer, Frame(true));
    // Two more seconds of frames without a new Activate must not end the turn a second time.
    for (int i = 0; i < 120; ++i) EXPECT_FALSE(timer.Update(Frame(true)).timeUp);
    EXPECT_TRUE(timer.isExpired());
}

TEST(TurnTimerTest, AClockStoppedByARollStaysSilentUntilATurnRunsOut) {
    TurnTimer timer;
    timer.Activate();
    bool ticked = false;
    while (!ticked) ticked = timer.Update(Frame(false)).playClockTick;
    // The seat rolls (the component stops the sound); its next turn reaches the
    // last seconds again without a new tick, and only then does a turn run out.
    const RunOut next = RunTurn(timer, Frame(false));
    // Still the initial -1: activating the timer again does not make the clock tick available
    // again.
    EXPECT_LT(next.clockAt, 0);
    EXPECT_TRUE(next.last.timeUp);
    const RunOut after = RunTurn(timer, Frame(false));
    // The turn that ran out has re-armed the tick, so this one has it again.
    EXPECT_GT(after.clockAt, 0);
}

}  // namespace
