/*
 * Drives a Clock by hand with BeginFrame and checks the game time, real time and fixed steps it
 * derives from the frame times passed in. BeginFrame adds the time first, then FixedStepsDue hands
 * out the steps that have built up, so asking again in the same frame gives zero. Scale and cap
 * act on game time and leave real time alone. The last test reads through Time, which forwards to
 * the current clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

using namespace Engine;

TEST(Clock, FrameAdvancesGameAndRealTimeAndCountsFrames) {
    Clock clock;
    EXPECT_EQ(clock.FrameCount(), 0);
    EXPECT_EQ(clock.GameTime(), 0.0);
    for (int i = 0; i < 10; ++i)
        clock.BeginFrame(0.1);
    EXPECT_EQ(clock.FrameCount(), 10);
    EXPECT_NEAR(clock.GameTime(), 1.0, 1e-12);
    EXPECT_NEAR(clock.RealTime(), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 0.1);
}

TEST(Clock, TimeScaleZeroStopsGameTimeDeltaAndFixedStepsButNotRealTime) {
    Clock clock;
    clock.BeginFrame(0.1);
    // Takes the five steps of the first frame (0.1 / 0.02), so a count above zero in the loop
    // could come from the stopped frames alone.
    clock.FixedStepsDue();
    clock.SetTimeScale(0.0);
    for (int i = 0; i < 5; ++i) {
        clock.BeginFrame(0.1);
        EXPECT_EQ(clock.DeltaTime(), 0.0);
        EXPECT_EQ(clock.FixedStepsDue(), 0);
    }
    EXPECT_NEAR(clock.GameTime(), 0.1, 1e-12);
    EXPECT_NEAR(clock.RealTime(), 0.6, 1e-12);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 0.1);
    EXPECT_EQ(clock.FixedStep(), Clock::DefaultFixedStep);
    EXPECT_EQ(clock.FrameCount(), 6);
}

TEST(Clock, TimeScaleMultipliesAndTakesEffectNextFrame) {
    Clock clock;
    clock.BeginFrame(0.1);
    clock.SetTimeScale(2.0);
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.1);  // this frame's delta is already fixed
    clock.BeginFrame(0.1);
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.2);
    // 0.1 at scale 1 plus 0.2 at scale 2, while real time adds 0.1 twice.
    EXPECT_NEAR(clock.GameTime(), 0.3, 1e-12);
    EXPECT_NEAR(clock.RealTime(), 0.2, 1e-12);
}

TEST(Clock, MaximumDeltaTimeCapsTheScaledDeltaOnly) {
    Clock clock;
    clock.SetTimeScale(0.5);
    clock.BeginFrame(2.0);
    // The cap comes before the scale: the 2 s frame is cut to the maximum and then halved.
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), Clock::DefaultMaximumDeltaTime * 0.5);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 2.0);
    EXPECT_DOUBLE_EQ(clock.RealTime(), 2.0);
}

TEST(Clock, FixedStepsAccumulateAcrossFrames) {
    struct Case {
        double fixedStep;
        double frameTime;
        std::vector<int> expectedSteps;
    };
    // With 0.02 steps and 0.03 frames, the first frame gives one step and keeps 0.01; the second
    // then holds 0.04 and gives two. Six frames of 1/60 s make exactly five steps, so the seventh
    // starts from nothing and gives none.
    const Case cases[] = {
        {0.02, 0.1, {5, 5, 5}},      // exact multiples despite rounding in 0.1
        {0.02, 0.03, {1, 2, 1, 2}},  // the remainder carries over
        {0.02, 1.0 / 60.0, {0, 1, 1, 1, 1, 1, 0}},
        {0.1, 0.05, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        Clock clock;
        clock.SetFixedStep(c.fixedStep);
        std::vector<int> steps;
        for (std::size_t i = 0; i < c.expectedSteps.size(); ++i) {
            clock.BeginFrame(c.frameTime);
            steps.push_back(clock.FixedStepsDue());
            EXPECT_EQ(clock.FixedStepsDue(), 0) << "a second call in the same frame";
        }
        EXPECT_EQ(steps, c.expectedSteps) << "step " << c.fixedStep << ", frame " << c.frameTime;
        int total = 0;
        for (int n : steps)
            total += n;
        // Fixed time moves by whole steps taken, so it can lag behind the sum of the frame times.
        EXPECT_NEAR(clock.FixedTime(), total * c.fixedStep, 1e-9);
    }
}

TEST(Clock, FixedStepsPerFrameAreCappedAndTheSurplusIsDropped) {
    Clock clock;
    clock.BeginFrame(0.3);  // 15 steps of 0.02 are due
    EXPECT_EQ(clock.FixedStepsDue(), Clock::DefaultMaxFixedStepsPerFrame);
    EXPECT_LT(clock.FixedAccumulator(), clock.FixedStep());
    // A frame of no length adds nothing, so a step due here could come from surplus kept after the
    // cap.
    clock.BeginFrame(0.0);
    EXPECT_EQ(clock.FixedStepsDue(), 0);

    clock.SetMaxFixedStepsPerFrame(2);
    clock.BeginFrame(0.1);
    EXPECT_EQ(clock.FixedStepsDue(), 2);
}

TEST(Clock, InvalidSettingsAndFrameTimesAreReportedAndHarmless) {
    ScopedLogCapture capture;
    Clock clock;
    clock.SetTimeScale(-3.0);
    EXPECT_EQ(clock.TimeScale(), 0.0);
    // A negative scale becomes zero, but NaN keeps the previous value. Setting 1.0 in between
    // makes the two outcomes differ.
    clock.SetTimeScale(1.0);
    clock.SetTimeScale(std::numeric_limits<double>::quiet_NaN());
    clock.SetFixedStep(0.0);
    clock.SetFixedStep(-1.0);
    clock.SetMaximumDeltaTime(std::numeric_limits<double>::infinity());
    clock.SetMaxFixedStepsPerFrame(0);
    EXPECT_EQ(clock.TimeScale(), 1.0);
    EXPECT_EQ(clock.FixedStep(), Clock::DefaultFixedStep);
    EXPECT_EQ(clock.MaximumDeltaTime(), Clock::DefaultMaximumDeltaTime);
    EXPECT_EQ(clock.MaxFixedStepsPerFrame(), Clock::DefaultMaxFixedStepsPerFrame);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 5);

    clock.BeginFrame(-0.5);
    clock.BeginFrame(std::numeric_limits<double>::quiet_NaN());
    // A bad frame time counts as zero: the frame number still rises, and each one logs a warning.
    EXPECT_EQ(clock.RealTime(), 0.0);
    EXPECT_EQ(clock.GameTime(), 0.0);
    EXPECT_EQ(clock.FrameCount(), 2);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 7);
}

TEST(Time, ReadsTheCurrentClockOrAnIdleOne) {
    {
        Clock clock;
        clock.BeginFrame(0.25);
        Time::SetCurrent(&clock);
        EXPECT_EQ(Time::CurrentOrNull(), &clock);
        EXPECT_DOUBLE_EQ(Time::GameTime(), 0.25);
        EXPECT_EQ(Time::FrameCount(), 1);
        Time::SetTimeScale(0.0);
        EXPECT_EQ(clock.TimeScale(), 0.0);
    }
    // The destroyed clock unset itself.
    EXPECT_EQ(Time::CurrentOrNull(), nullptr);
    // With no current clock, reads give zero time and the default step.
    EXPECT_EQ(Time::GameTime(), 0.0);
    EXPECT_EQ(Time::FixedStep(), Clock::DefaultFixedStep);
}
