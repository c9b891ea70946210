#include <gtest/gtest.h>

#include "tests/scenarios/economy/EconomyDriver.h"

using namespace economy_testing;

namespace {
json Wheel(AppHarness& app) { return State(app, "SpinWheel"); }

// Spins onto sector k and lets the wheel come to rest.
json SpinTo(AppHarness& app, int k) {
    // The number must be queued before the tap, because the spin draws its sector when it starts.
    app.Ok("random.queue", {{"ints", {k}}});
    app.Ok("tap", {{"target", "SpinWheel.OnSpin"}});
    EXPECT_TRUE(Wheel(app)["isStarted"].get<bool>());
    // 3.9 seconds falls just short of the four-second turn and the further 0.2 passes it, so the
    // dialog must appear in between.
    app.Ok("advance", {{"seconds", 3.9}});
    EXPECT_FALSE(Dialog(app)["shown"].get<bool>()) << "the wheel turns for four seconds";
    app.Ok("advance", {{"seconds", 0.2}});
    json d = Dialog(app);
    EXPECT_TRUE(d["shown"].get<bool>());
    EXPECT_EQ(d["buttons"], json::array({"Okay"}));
    Answer(app, "Okay");
    return d;
}

std::string TimerText(AppHarness& app) { return app.Ok("find", {{"target", "timerText"}})["text"].get<std::string>(); }
}  // namespace

TEST(SpinWheelScenario, ACoinSectorPaysAndLocksTheWheelForThreeHoursAcrossARestart) {
    AppHarness app;
    PastFirstStart(app);
    Open(app, "BaseMenuController.OnSpinWheelClicked", "SpinWheel");
    EXPECT_FALSE(Wheel(app)["isTimerStarted"].get<bool>()) << "a fresh install may spin";
    EXPECT_TRUE(app.Ok("find", {{"target", "spinText"}})["active"].get<bool>());
    app.Ok("sounds.take");
    app.Ok("events.take");

    json d = SpinTo(app, 1);
    EXPECT_EQ(d["title"], "Congratulations!");
    EXPECT_EQ(d["text"], "You have earned 500 coins");
    EXPECT_EQ(Coins(app), 3000);
    EXPECT_FLOAT_EQ(Wheel(app)["rotation"].get<float>(), -1845.f);
    json sounds = app.Ok("sounds.take")["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "SpinWheel"), sounds.end()) << sounds;
    EXPECT_EQ(app.Ok("events.take")["events"][0]["name"], "OnSpinWheeled");
    json w = Wheel(app);
    EXPECT_TRUE(w["isTimerStarted"].get<bool>());
    EXPECT_FALSE(w["spinAgain"].get<bool>());
    EXPECT_EQ(w["storedLastSpinTime"], w["LastSpinTime"]);
    app.Ok("step");
    std::string shown = TimerText(app);
    EXPECT_TRUE(shown == "03:00:00" || shown == "02:59:59") << shown;
    EXPECT_FALSE(app.Ok("find", {{"target", "spinText"}})["active"].get<bool>());

    EXPECT_FALSE(app.Ok("find", {{"target", "SpinWheel.OnSpin"}})["interactable"].get<bool>()) << "Spin looks and is disabled while locked";
    EXPECT_FALSE(app.Do("tap", {{"target", "SpinWheel.OnSpin"}})["ok"].get<bool>());
    EXPECT_FALSE(Wheel(app)["isStarted"].get<bool>()) << "a locked wheel does not turn";

    app.Ok("back");
    app.Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 2}});
    app.Relaunch(1);
    app.Ok("step", {{"frames", 2}});
    Open(app, "BaseMenuController.OnSpinWheelClicked", "SpinWheel");
    EXPECT_TRUE(Wheel(app)["isTimerStarted"].get<bool>());
    EXPECT_EQ(TimerText(app).substr(0, 3), "01:") << "the time left, not a fresh three hours";

    app.Ok("clock.advance", {{"seconds", 2 * 3600 + 5}});
    app.Ok("step");
    EXPECT_FALSE(Wheel(app)["isTimerStarted"].get<bool>());
    EXPECT_TRUE(app.Ok("find", {{"target", "spinText"}})["active"].get<bool>());
}

TEST(SpinWheelScenario, AnExtraSpinKeepsTheWheelOpenAndNothingLocksIt) {
    AppHarness app;
    PastFirstStart(app);
    Open(app, "BaseMenuController.OnSpinWheelClicked", "SpinWheel");
    json d = SpinTo(app, 7);
    EXPECT_EQ(d["text"], "You have earned 1 extra spin");
    json w = Wheel(app);
    EXPECT_TRUE(w["spinAgain"].get<bool>());
    EXPECT_FALSE(w["isTimerStarted"].get<bool>());
    // No spin time is stored for an extra spin, so a restart would find nothing to lock the wheel
    // with.
    EXPECT_EQ(Pref(app, "LastSpinTime"), nullptr);
    EXPECT_EQ(Coins(app), 2500);

    // The second spin works only because the first left the wheel open. Sector 5 pays nothing, yet
    // it uses up the turn and starts the lock.
    d = SpinTo(app, 5);
    EXPECT_EQ(d["title"], "Unfortunate");
    EXPECT_EQ(d["text"], "Better Luck Next Time");
    EXPECT_TRUE(Wheel(app)["isTimerStarted"].get<bool>());
    EXPECT_EQ(Coins(app), 2500);
}

TEST(SpinWheelScenario, ASectorDrawnTwiceInARowStillTurnsForFourSecondsAndShowsItsCaption) {
    AppHarness app;
    PastFirstStart(app);
    Open(app, "BaseMenuController.OnSpinWheelClicked", "SpinWheel");
    EXPECT_FALSE(app.Do("wait", {{"for", {{"text", "You have earned"}}}, {"timeout", 0.5}}).value("ok", true))
        << "no caption yet, so the wait runs out";
    SpinTo(app, 7);
    app.Ok("random.queue", {{"ints", {7}}});
    app.Ok("tap", {{"target", "SpinWheel.OnSpin"}});
    json waited = app.Ok("wait", {{"for", {{"text", "You have earned 1 extra spin"}}}, {"timeout", 6}});
    EXPECT_GE(waited["waited"].get<double>(), 3.9) << "the wheel turns again from where the last spin left it";
    EXPECT_FLOAT_EQ(Wheel(app)["rotation"].get<float>(), -2115.f);
}
