#include "games/wickora/rules/TurnClock.h"

#include <gtest/gtest.h>

namespace {

using namespace Wickora::Scripts::Rules;

constexpr float kStep = 1.0f / 60;

ClockFrame Frame(bool online, float dt = kStep, float unscaled = kStep) {
    ClockFrame f;
    f.online = online;
    f.deltaTime = dt;
    f.unscaledDeltaTime = unscaled;
    return f;
}

// Frames until the turn runs out; the time of the warning tick when it starts.
struct TurnRun {
    float seconds = 0;
    float tickAt = -1;
    bool timeUp = false;
};
TurnRun RunTurn(TurnClock& clock, const ClockFrame& frame, float limit = 60) {
    TurnRun run;
    for (; run.seconds < limit; run.seconds += kStep) {
        ClockReport r = clock.Update(frame);
        if (r.playClockTick) run.tickAt = run.seconds;
        if (r.timeUp) {
            run.timeUp = true;
            EXPECT_TRUE(r.stopClockTick);
            break;
        }
    }
    return run;
}

TEST(WickoraTurnClock, ATurnLastsAbout15SecondsWithTheWarningAfter12) {
    TurnClock clock;
    clock.Activate();
    TurnRun run = RunTurn(clock, Frame(false));
    ASSERT_TRUE(run.timeUp);
    EXPECT_NEAR(run.seconds, 100 / 6.5, 0.05);
    EXPECT_NEAR(run.tickAt, 80 / 6.5, 0.05);
    EXPECT_FALSE(clock._isPlaying) << "running out clears the warning";
    EXPECT_FALSE(clock.Update(Frame(false)).timeUp) << "a timer left shown passes one turn only";
}

TEST(WickoraTurnClock, TheWarningStartsOnceBetweenTwoExpiries) {
    TurnClock clock;
    clock.Activate();
    // The dice is tapped in the warning: counting stops, the tick is stopped by the dice, the flag stays.
    for (int i = 0; i < 60 * 13; ++i) clock.Update(Frame(false));
    ASSERT_TRUE(clock._isPlaying);
    clock.disallowTimer = true;
    for (int i = 0; i < 60 * 10; ++i) EXPECT_FALSE(clock.Update(Frame(false)).timeUp);
    // The next turn of this player: no second warning, until the time runs out.
    clock.Activate();
    TurnRun next = RunTurn(clock, Frame(false));
    ASSERT_TRUE(next.timeUp);
    EXPECT_EQ(next.tickAt, -1) << "the warning was already started in an earlier turn";
    clock.Activate();
    EXPECT_GT(RunTurn(clock, Frame(false)).tickAt, 0) << "after an expiry the warning sounds again";
}

TEST(WickoraTurnClock, OnlineRunsOnRealTimeAndPassAndPlayOnGameTimeAndNothingWhileWalking) {
    struct Case {
        bool online;
        float dt, unscaled;
        bool walking;
        bool runsOut;
    } cases[] = {
        {true, 0, kStep, false, true},      // a paused game: online the clock goes on
        {false, 0, kStep, false, false},    // pass-and-play pauses with the game
        {false, kStep, 0, false, true},
        {true, kStep, 0, false, false},
        {false, kStep, kStep, true, false},  // the walk holds the clock
    };
    for (const Case& c : cases) {
        TurnClock clock;
        clock.Activate();
        ClockFrame f = Frame(c.online, c.dt, c.unscaled);
        f.activeTokenWalking = c.walking;
        EXPECT_EQ(RunTurn(clock, f, 20).timeUp, c.runsOut) << "online " << c.online << " dt " << c.dt << " walking " << c.walking;
    }
    TurnClock idle;
    idle.Activate();
    ClockFrame none = Frame(false);
    none.anyTokenPlaying = false;
    EXPECT_FALSE(RunTurn(idle, none, 20).timeUp);
}

}  // namespace
