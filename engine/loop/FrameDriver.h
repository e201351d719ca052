#pragma once
// Runs one frame: the phases of FramePhase in their fixed order, each phase's steps in the order
// they were added. Subsystems plug in by adding steps; the driver knows none of them. An error
// escaping a step is logged with the step's name and the frame goes on with the next step.
//
// Within a phase, steps added while the phase runs take part from its next run; a step removed
// while the phase runs is skipped if it has not run yet.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/FramePhase.h"

namespace Engine {

class Clock;

using FrameStepId = std::uint64_t;

class FrameDriver {
public:
    // The clock is not owned; it must outlive the driver.
    explicit FrameDriver(Clock& clock);

    FrameStepId AddStep(FramePhase phase, std::string name, std::function<void()> step);
    void RemoveStep(FrameStepId id);

    // Begins the clock's frame with `realDeltaSeconds`, then runs every phase. A headless run
    // passes the same delta every frame, which makes the whole run deterministic.
    void RunFrame(double realDeltaSeconds);

    // The phase now running, or nullopt-like -1 between frames.
    int CurrentPhase() const { return currentPhase_; }
    Clock& GetClock() const { return clock_; }

private:
    struct Step {
        FrameStepId id;
        std::string name;
        std::function<void()> run;
    };

    void RunPhase(FramePhase phase);

    Clock& clock_;
    std::vector<Step> phases_[FramePhaseCount];
    FrameStepId nextId_ = 1;
    int currentPhase_ = -1;
};

}  // namespace Engine
