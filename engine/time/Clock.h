#pragma once
// The frame clock: game time, real time, frame deltas, time scale, frame count and fixed steps.
//
// The frame driver owns one Clock and calls, once per frame and before anything else:
//     clock.BeginFrame(realDelta);           // advances every clock reading for the new frame
//     for (int n = clock.FixedStepsDue(); n > 0; --n) { physics step; scheduler.ResumeFixedStep(); }
// Everything else in the frame reads the clock and sees the same values until the next BeginFrame.
// A deterministic (headless) run is BeginFrame with the same delta every frame, such as 1 / fps.
//
// All times are in seconds, as doubles. Before the first BeginFrame every reading is 0 and the frame
// count is 0.

#include <cstdint>

#include "engine/time/TimeKind.h"

namespace Engine {

// Times closer than this count as equal, so that frame times such as 1/10 s that add up with rounding
// errors still reach the end of a wait, or a fixed step, on the frame that exact arithmetic would give.
inline constexpr double TimeTolerance = 1e-6;

class Clock {
public:
    static constexpr double DefaultFixedStep = 0.02;
    static constexpr double DefaultMaximumDeltaTime = 1.0 / 3.0;
    static constexpr int DefaultMaxFixedStepsPerFrame = 8;

    Clock() = default;
    // A clock that is the current one (see Time) stops being current when destroyed.
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Starts a frame that lasted `realDelta` seconds of wall-clock time. A negative or non-finite delta is
    // reported and treated as 0. Real time and the unscaled delta advance by the delta itself; the scaled
    // delta is the delta capped at MaximumDeltaTime, times the time scale; game time and the fixed-step
    // accumulator advance by the scaled delta. The frame count goes up by one.
    void BeginFrame(double realDelta);

    // Number of fixed steps to run in this frame, consuming that much accumulated game time. At most
    // MaxFixedStepsPerFrame; when more were due the surplus whole steps are dropped so that a slow frame does
    // not make the next ones slower still. Calling it again in the same frame returns 0. None are due while
    // the time scale is 0. FixedTime advances by one step length per step returned.
    int FixedStepsDue();

    // Scaled seconds since the start; does not advance while the time scale is 0.
    double GameTime() const { return gameTime_; }
    // Unscaled seconds since the start; keeps running while paused.
    double RealTime() const { return realTime_; }
    // Either of the two above.
    double Now(TimeKind kind) const { return kind == TimeKind::Game ? gameTime_ : realTime_; }
    // The current frame's scaled duration: 0 while the time scale is 0.
    double DeltaTime() const { return deltaTime_; }
    // The current frame's wall-clock duration, not capped.
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Number of frames begun so far; the first frame is 1.
    std::int64_t FrameCount() const { return frameCount_; }

    // Multiplies game time. Negative values are clamped to 0, non-finite ones are reported and ignored.
    // A change takes effect from the next BeginFrame (this frame's deltas are already fixed).
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale);

    // Length of one fixed step in game seconds. Keeps its value while paused. Values that are not finite
    // and positive are reported and ignored.
    double FixedStep() const { return fixedStep_; }
    void SetFixedStep(double seconds);
    // Game time reached by the fixed steps run so far (a multiple of the step lengths used).
    double FixedTime() const { return fixedTime_; }
    // Game time accumulated towards the next fixed step; always below one step after FixedStepsDue.
    double FixedAccumulator() const { return fixedAccumulator_; }

    // Upper bound of one frame's contribution to game time, so a hitch does not jump the game ahead.
    double MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(double seconds);

    int MaxFixedStepsPerFrame() const { return maxFixedStepsPerFrame_; }
    // At least 1; smaller values are reported and ignored.
    void SetMaxFixedStepsPerFrame(int steps);

private:
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double timeScale_ = 1.0;
    double fixedStep_ = DefaultFixedStep;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    double maximumDeltaTime_ = DefaultMaximumDeltaTime;
    int maxFixedStepsPerFrame_ = DefaultMaxFixedStepsPerFrame;
    std::int64_t frameCount_ = 0;
};

}  // namespace Engine
