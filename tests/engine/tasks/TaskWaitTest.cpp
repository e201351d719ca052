// The frame and phase in which each kind of wait resumes a task.
#include <gtest/gtest.h>

#include <string>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/engine/tasks/FrameDriver.h"

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

// The failure message of the case table prints these as integers, so the order decides the number:
// 3 is GameSeconds.
enum class Wait { NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds };

// Marks "started" at once, inside Start, and "resumed" after exactly one wait, so the marker
// before each shows the phase it ran in. Only the two timed waits use the seconds.
Task WaitOnce(FrameDriver& driver, std::string label, Wait wait, double seconds = 0.0) {
    driver.Mark(label + " started");
    switch (wait) {
        case Wait::NextFrame:
            co_await NextFrame();
            break;
        case Wait::EndOfFrame:
            co_await EndOfFrame();
            break;
        case Wait::FixedStep:
            co_await NextFixedStep();
            break;
        case Wait::GameSeconds:
            co_await WaitSeconds(seconds);
            break;
        case Wait::RealSeconds:
            co_await WaitRealSeconds(seconds);
            break;
    }
    driver.Mark(label + " resumed");
}

Task EndOfFrameTwice(FrameDriver& driver) {
    co_await EndOfFrame();
    driver.Mark("first end");
    co_await EndOfFrame();  // asked for inside the end-of-frame phase
    driver.Mark("second end");
}

// Never ends, so it is still waiting when the driver goes. It holds only a reference to the
// counter and writes to it only after a step has resumed it.
Task CountFixedSteps(int& steps) {
    for (;;) {
        co_await NextFixedStep();
        ++steps;
    }
}

}  // namespace

TEST(TaskWait, EachKindResumesInItsPhaseOfTheExpectedFrame) {
    // Started in the update phase of frame 1, at 10 frames per second (game time 0.1 in frame 1).
    struct Case {
        Wait wait;
        double seconds;
        // The marker expected directly before "task resumed".
        std::string resumesAfter;
    };
    // A negative wait behaves like a zero one and resumes in the next frame. The real-time row
    // starts at 0.1 s and is due at 0.3 s, which frame 3 reaches.
    const Case cases[] = {
        {Wait::EndOfFrame, 0.0, "late 1"},      // after late update and drawing of the same frame
        {Wait::NextFrame, 0.0, "update 2"},     // the next frame's after-update phase
        {Wait::FixedStep, 0.0, "fixed 2.1"},    // right after the first physics step of the next frame
        {Wait::GameSeconds, 1.5, "update 16"},  // first frame where game time >= 0.1 + 1.5
        {Wait::GameSeconds, 0.25, "update 4"},  // 0.35 is reached in frame 4 (0.4), not before
        {Wait::GameSeconds, 0.0, "update 2"},   // a zero wait still yields a frame
        {Wait::GameSeconds, -1.0, "update 2"}, {Wait::RealSeconds, 0.2, "update 3"},
    };
    for (const Case& c : cases) {
        // A new driver for each case restarts the clock and the frame numbers, on which the
        // expected markers depend.
        FrameDriver driver;
        driver.onUpdate = [&] { driver.scheduler.Start(WaitOnce(driver, "task", c.wait, c.seconds), {}); };
        // Twenty frames cover the longest case, which ends in frame 16. A wait that never ended
        // would show up as "(missing)" in the comparison and not as a hang.
        driver.Frames(20);
        EXPECT_EQ(driver.Before("task started"), "update 1");
        EXPECT_EQ(driver.Before("task resumed"), c.resumesAfter)
            << "wait kind " << static_cast<int>(c.wait) << ", " << c.seconds << " s";
    }
}

TEST(TaskWait, EndOfFrameAskedDuringEndOfFrameResumesAtTheEndOfTheNextFrame) {
    FrameDriver driver;
    driver.onUpdate = [&] { driver.scheduler.Start(EndOfFrameTwice(driver), {}); };
    driver.Frames(3);
    EXPECT_EQ(driver.Before("first end"), "late 1");
    // If the same pass picked up the new wait, the marker before would be "first end"; if it were
    // skipped for a frame, "late 3".
    EXPECT_EQ(driver.Before("second end"), "late 2");
}

TEST(TaskWait, StartedBeforeTheFirstFrameResumesInFrameOne) {
    FrameDriver driver;
    // No frame has begun yet, so frame 1 counts as the next frame for this wait.
    driver.scheduler.Start(WaitOnce(driver, "next", Wait::NextFrame), {});
    driver.scheduler.Start(WaitOnce(driver, "end", Wait::EndOfFrame), {});
    driver.Frames(2);
    EXPECT_EQ(driver.Before("next resumed"), "update 1");
    EXPECT_EQ(driver.Before("end resumed"), "late 1");
}

TEST(TaskWait, FixedStepWaitsFollowTheStepsOfEachFrame) {
    FrameDriver driver;
    int steps = 0;
    driver.scheduler.Start(CountFixedSteps(steps), {});
    driver.Frames(3);  // 5 steps of 0.02 s per 0.1 s frame
    EXPECT_EQ(steps, 15);
    // A sixtieth of a second is less than one step of 0.02 s, so this frame runs none. The second
    // brings the sum to about 0.033 s, enough for one step, and the rest is carried over.
    driver.Frame(1.0 / 60.0);
    driver.Frame(1.0 / 60.0);
    EXPECT_EQ(steps, 16);
}

TEST(TaskWait, TimeScaleZeroStopsGameWaitsAndFixedStepsButNotFramesOrRealTime) {
    FrameDriver driver;
    driver.clock.SetTimeScale(0.0);
    auto& scheduler = driver.scheduler;
    scheduler.Start(WaitOnce(driver, "game", Wait::GameSeconds, 0.2), {});
    scheduler.Start(WaitOnce(driver, "real", Wait::RealSeconds, 0.2), {});
    scheduler.Start(WaitOnce(driver, "fixed", Wait::FixedStep), {});
    scheduler.Start(WaitOnce(driver, "next", Wait::NextFrame), {});
    driver.Frames(5);
    EXPECT_EQ(driver.Before("real resumed"), "update 2");
    EXPECT_EQ(driver.Before("next resumed"), "update 1");
    EXPECT_FALSE(driver.Has("game resumed"));
    EXPECT_FALSE(driver.Has("fixed resumed"));
    // The game-time and fixed-step waits are the two left: at scale zero neither game time nor
    // physics steps advance, however many frames pass.
    EXPECT_EQ(scheduler.Count(), 2);

    driver.clock.SetTimeScale(1.0);
    // Frame 6 runs physics steps again and brings 0.1 s of game time; frame 7 completes the 0.2 s.
    driver.Frames(3);
    EXPECT_EQ(driver.Before("fixed resumed"), "fixed 6.1");
    EXPECT_EQ(driver.Before("game resumed"), "update 7");  // 0.2 s of game time after unpausing
}

TEST(TaskWait, WaitUntilChecksAtOnceAndThenOncePerFrame) {
    FrameDriver driver;
    int checks = 0;
    bool open = false;
    auto watch = [](FrameDriver& d, int& count, bool& flag) -> Task {
        // The lambda refers to parameters of the coroutine. They live in its frame, so they remain
        // valid while the task is suspended and the scheduler calls the condition.
        co_await WaitUntil([&] {
            ++count;
            return flag;
        });
        d.Mark("opened");
    };
    auto ready = [](FrameDriver& d) -> Task {
        co_await WaitUntil([] { return true; });
        d.Mark("no wait");
    };
    driver.scheduler.Start(ready(driver), {});
    // No frame has run: a condition that is true at the first check lets the task go on without
    // suspending.
    EXPECT_TRUE(driver.Has("no wait"));

    driver.onUpdate = [&] { driver.scheduler.Start(watch(driver, checks, open), {}); };
    driver.Frames(3);
    EXPECT_EQ(checks, 3);  // at the wait, then in frames 2 and 3
    // The update callback is used up after one frame, so it can be set again. It runs before the
    // after-update pass, so the check in frame 4 already sees the new value.
    driver.onUpdate = [&] { open = true; };
    driver.Frame();
    EXPECT_EQ(driver.Before("opened"), "update 4");
    EXPECT_EQ(driver.scheduler.Count(), 0);
}
