/*
 * Advances real time by the measured frame time, and game time and the fixed-step accumulator by
 * its capped and scaled form. BeginFrame fills the accumulator and FixedStepsDue drains it in
 * whole steps, so the second belongs after the first in each frame.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

// Another clock may have become current meanwhile; it is left in place.
Clock::~Clock() {
    if (Time::CurrentOrNull() == this)
        Time::SetCurrent(nullptr);
}

void Clock::BeginFrame(double realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0.0) {
        Log::Warning("Clock: frame time " + std::to_string(realDelta) + " is not a positive number; using 0");
        realDelta = 0.0;
    }
    ++frameCount_;
    unscaledDeltaTime_ = realDelta;
    realTime_ += realDelta;
    // The cap applies before scaling so that a time scale keeps multiplying game speed exactly.
    deltaTime_ = std::min(realDelta, maximumDeltaTime_) * timeScale_;
    gameTime_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
}

int Clock::FixedStepsDue() {
    int steps = 0;
    // With a step of 0.02, a frame of 0.05 gives two steps and leaves 0.01 for the next frame.
    while (fixedAccumulator_ + TimeTolerance >= fixedStep_ && steps < maxFixedStepsPerFrame_) {
        fixedAccumulator_ -= fixedStep_;
        fixedTime_ += fixedStep_;
        ++steps;
    }
    if (fixedAccumulator_ + TimeTolerance >= fixedStep_) {
        // Only the part of a step is kept: 0.173 left over becomes 0.013. The dropped steps are
        // not added to fixedTime_, which falls behind game time by that amount.
        fixedAccumulator_ = std::fmod(fixedAccumulator_, fixedStep_);
    }
    // The tolerance can grant a step slightly early, leaving a tiny negative remainder.
    fixedAccumulator_ = std::max(fixedAccumulator_, 0.0);
    return steps;
}

void Clock::SetTimeScale(double scale) {
    if (!std::isfinite(scale)) {
        Log::Warning("Clock: time scale " + std::to_string(scale) + " is not a finite number; ignored");
        return;
    }
    timeScale_ = std::max(scale, 0.0);
}

void Clock::SetFixedStep(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        Log::Warning("Clock: fixed step " + std::to_string(seconds) + " must be a positive number; ignored");
        return;
    }
    // Time already accumulated is kept and measured against the new length at the next
    // FixedStepsDue.
    fixedStep_ = seconds;
}

void Clock::SetMaximumDeltaTime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        Log::Warning("Clock: maximum frame time " + std::to_string(seconds) +
                     " must be a positive number; ignored");
        return;
    }
    maximumDeltaTime_ = seconds;
}

void Clock::SetMaxFixedStepsPerFrame(int steps) {
    if (steps < 1) {
        Log::Warning("Clock: at least one fixed step per frame is needed, not " + std::to_string(steps) +
                     "; ignored");
        return;
    }
    maxFixedStepsPerFrame_ = steps;
}

}  // namespace Engine
