/*
 * Steps the engine by hand to pin down when coroutines and timed invokes run, wait and stop. Each
 * test starts from a reset engine with one host component, starts work on it, advances a counted
 * number of fixed frames and then checks locals that the callbacks changed. Those locals are held
 * by reference, so frames may be stepped only while they are in scope. The expected counts assume
 * about sixty steps a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/TestKit.h"

using namespace engine;

namespace {
using Host = parlor::testing::TestHost;

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override { Engine::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(Engine::kFixedStep);
    }
    Host* host = nullptr;
};

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await Wait::Frame();
    log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    co_await Child(log);
    log.push_back("after child");
    co_await Wait::Seconds(0.5);
    log.push_back("after half second");
}

// Counts 1 as soon as it is started, then one more per frame, so three frames give 4. It has no
// end and must be stopped from outside.
Routine Counter(int& n) {
    for (;;) {
        ++n;
        co_await Wait::Frame();
    }
}
}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndAwaitsNestedRoutines) {
    std::vector<std::string> log;
    host->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // This frame ends the child and carries the parent on to its half-second wait. That wait is
    // due on the 30th step after it began, so 29 more are too few and one further step ends it.
    Frames(1);
    EXPECT_EQ(log.back(), "after child");
    Frames(29);
    EXPECT_EQ(log.back(), "after child");
    Frames(1);
    EXPECT_EQ(log.back(), "after half second");
    EXPECT_EQ(Scheduler::Get().routineCount(), 0u);
}

TEST_F(RoutineTest, StopsWithItsHostAndNeverResumes) {
    int n = 0;
    host->StartCoroutine(Counter(n));
    Frames(3);
    EXPECT_EQ(n, 4);
    host->gameObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(n, 4);
    host->gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(n, 4) << "a stopped routine does not come back on re-enable";

    int m = 0;
    host->StartCoroutine(Counter(m));
    Destroy(&host->gameObject());
    Frames(3);
    EXPECT_EQ(m, 2) << "runs in the frame of the destroy, then never again";
}

TEST_F(RoutineTest, StopCoroutineByHandle) {
    int a = 0, b = 0;
    auto ha = host->StartCoroutine(Counter(a));
    host->StartCoroutine(Counter(b));
    host->StopCoroutine(ha);
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsOnly) {
    bool scaled = false, real = false;
    auto wait = [](bool& flag, bool realtime) -> Routine {
        if (realtime)
            co_await Wait::Realtime(1);
        else
            co_await Wait::Seconds(1);
        flag = true;
    };
    host->StartCoroutine(wait(scaled, false));
    host->StartCoroutine(wait(real, true));
    Time::timeScale = 0;
    Frames(120);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0);
    EXPECT_GT(Time::unscaledDeltaTime, 0);
    Time::timeScale = 1;
    // The frozen frames added nothing to the scaled wait, so a full second of steps has to follow.
    Frames(61);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, WaitUntilAndWhile) {
    bool gate = false, passed = false, leftWhile = false;
    // Kept in a named local because a coroutine lambda reads its captures through the closure
    // object, which must outlive every resumption.
    auto until = [&]() -> Routine {
        co_await Wait::Until([&] { return gate; });
        passed = true;
    };
    auto whileR = [&]() -> Routine {
        co_await Wait::While([&] { return !gate; });
        leftWhile = true;
    };
    host->StartCoroutine(until());
    host->StartCoroutine(whileR());
    Frames(5);
    EXPECT_FALSE(passed);
    gate = true;
    Frames(1);
    EXPECT_TRUE(passed);
    EXPECT_TRUE(leftWhile);
}

TEST_F(RoutineTest, InvokeCancelAndRearm) {
    int fired = 0, repeats = 0;
    host->Invoke("k", 1.0, [&] { ++fired; });
    Frames(30);
    host->CancelInvoke("k");
    EXPECT_FALSE(host->IsInvoking("k"));
    // 30 + 60 frames pass the one-second mark, so a timer still armed would have fired by now.
    Frames(60);
    EXPECT_EQ(fired, 0);
    host->Invoke("k", 0.5, [&] { ++fired; });
    Frames(31);
    EXPECT_EQ(fired, 1);
    host->InvokeRepeating("r", 0.5, 0.25, [&] { ++repeats; });
    // Calls fall due after about 30, 45 and 60 frames, which makes 3; the 61st frame is slack for
    // rounding.
    Frames(31 + 15 + 15);
    EXPECT_EQ(repeats, 3);
    host->CancelInvoke();
    Frames(60);
    EXPECT_EQ(repeats, 3);
}
