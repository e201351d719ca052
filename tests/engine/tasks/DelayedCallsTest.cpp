// One-shot delayed calls on game and real time.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/log/ScopedLogCapture.h"
#include "engine/tasks/DelayedCalls.h"
#include "tests/engine/tasks/FrameDriver.h"

using namespace Engine;
using Engine::Testing::FrameDriver;

namespace {

// Delayed calls through the scheduler, with a marker per call.
struct CallsFixture : ::testing::Test {
    FrameDriver driver;
    // Refers into driver, so driver has to stay declared above it: members are initialised in
    // declaration order.
    DelayedCalls& calls = driver.scheduler.Calls();

    DelayedCallId MarkAfter(double seconds, TimeKind kind, std::string label, WorkOwner owner = {}) {
        // The label is copied into the callback because the call runs in a later frame, after
        // MarkAfter has returned.
        return calls.After(
            seconds, kind, [this, label] { driver.Mark(label); }, owner);
    }
};

}  // namespace

TEST_F(CallsFixture, GameTimeCallsStopWhilePausedRealTimeCallsDoNot) {
    driver.clock.SetTimeScale(0.0);
    MarkAfter(0.2, TimeKind::Game, "game");
    MarkAfter(0.2, TimeKind::Real, "real");
    // At scale zero, five frames add 0.5 s of real time and no game time: the real call falls due
    // at 0.2 s in frame 2 and the game call stays pending. Frames 6 and 7, at full scale, then
    // supply its 0.2 s.
    driver.Frames(5);
    EXPECT_EQ(driver.Before("real"), "update 2");
    EXPECT_FALSE(driver.Has("game"));
    EXPECT_EQ(calls.Count(), 1u);
    driver.clock.SetTimeScale(1.0);
    driver.Frames(2);
    EXPECT_EQ(driver.Before("game"), "update 7");
    EXPECT_EQ(calls.Count(), 0u);
}

TEST_F(CallsFixture, DueCallsRunAfterTheTasksInDueTimeThenCreationOrder) {
    driver.markFixedSteps = false;
    MarkAfter(0.3, TimeKind::Game, "a");
    MarkAfter(0.1, TimeKind::Real, "real");
    MarkAfter(0.1, TimeKind::Game, "b");
    MarkAfter(0.1, TimeKind::Game, "c");
    MarkAfter(0.2, TimeKind::Game, "d");
    auto task = [](FrameDriver& d) -> Task {
        co_await NextFrame();
        d.Mark("task");
    };
    driver.scheduler.Start(task(driver), {});
    // One frame of 0.3 s makes the five calls due together. Game calls run by due time: b and c at
    // 0.1 in creation order, d at 0.2, a at 0.3. The real call comes last although it was made
    // second with a delay of 0.1, so the two time kinds are not merged into one order.
    driver.Frame(0.3);
    const std::vector<std::string> expected{"update 1", "task", "b",      "c",    "d",
                                            "a",        "real", "late 1", "end 1"};
    EXPECT_EQ(driver.events, expected);
}

TEST_F(CallsFixture, CancelByIdAndByOwner) {
    const EngineObject keeper, dropper;
    const DelayedCallId kept = MarkAfter(0.1, TimeKind::Game, "kept", WorkOwner(keeper));
    const DelayedCallId dropped = MarkAfter(0.1, TimeKind::Game, "dropped");
    MarkAfter(0.1, TimeKind::Real, "owned 1", WorkOwner(dropper));
    MarkAfter(0.5, TimeKind::Game, "owned 2", WorkOwner(dropper));
    EXPECT_TRUE(calls.Cancel(dropped));
    EXPECT_FALSE(calls.Cancel(dropped));
    EXPECT_EQ(calls.CountFor(WorkOwner(dropper)), 2);
    // One of these calls waits on real time and the other on game time; a single CancelAll covers
    // both.
    EXPECT_EQ(calls.CancelAll(WorkOwner(dropper)), 2);
    EXPECT_EQ(calls.CancelAll(WorkOwner(dropper)), 0);
    EXPECT_TRUE(calls.IsPending(kept));
    // Six frames reach 0.6 s, past the 0.5 s of "owned 2", so its absence shows the cancel and not
    // a delay still running.
    driver.Frames(6);
    EXPECT_TRUE(driver.Has("kept"));
    EXPECT_FALSE(driver.Has("dropped") || driver.Has("owned 1") || driver.Has("owned 2"));
    EXPECT_FALSE(calls.IsPending(kept));
}

TEST_F(CallsFixture, CallsMadeOrCancelledDuringThePassTakeEffectSafely) {
    DelayedCallId later;
    // Both 0.1 s calls fall due in frame 1, and this one runs first because it was made first. It
    // holds the other id by reference, since that id is assigned only after this call exists.
    calls.After(0.1, TimeKind::Game, [&] {
        driver.Mark("first");
        calls.Cancel(later);
        MarkAfter(0.0, TimeKind::Game, "added");
    });
    later = MarkAfter(0.1, TimeKind::Game, "cancelled by first");
    driver.Frames(3);
    EXPECT_EQ(driver.Before("first"), "update 1");
    EXPECT_FALSE(driver.Has("cancelled by first"));
    EXPECT_EQ(driver.Before("added"), "update 2");  // a zero delay waits for the next frame
}

TEST_F(CallsFixture, AFailingCallIsLoggedWithItsOwnerAndTheOthersRun) {
    ScopedLogCapture capture;
    calls.After(
        0.1, TimeKind::Game, [] { throw std::runtime_error("call failed"); }, {}, "Hud");
    // Made after the throwing call with the same due time, so it runs only if the pass goes on
    // past the exception.
    MarkAfter(0.1, TimeKind::Game, "next call");
    driver.Frame();
    EXPECT_TRUE(driver.Has("next call"));
    // Must be an ASSERT: the next line calls back(), which needs at least one record.
    ASSERT_EQ(capture.Count(LogLevel::Error, "call failed"), 1);
    EXPECT_EQ(capture.Records().back().context.name, "Hud");
}

TEST_F(CallsFixture, BadArgumentsAreReported) {
    ScopedLogCapture capture;
    EXPECT_FALSE(calls.After(1.0, TimeKind::Game, nullptr).IsValid());
    // A comparison with NaN is false, so a NaN due time would never count as reached. The call
    // runs in the first frame instead, while the infinite delay below stays unreached.
    MarkAfter(std::numeric_limits<double>::quiet_NaN(), TimeKind::Game, "nan");
    MarkAfter(std::numeric_limits<double>::infinity(), TimeKind::Game, "never");
    driver.Frames(2);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    EXPECT_EQ(driver.Before("nan"), "update 1");
    EXPECT_FALSE(driver.Has("never"));
}
