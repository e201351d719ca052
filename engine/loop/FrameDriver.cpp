/*
 * Steps are kept in one vector per phase, and RunFrame walks these vectors after starting the
 * clock's frame, since the clock then says how many fixed-step rounds are due. RemoveStep only
 * empties a step's callable; RunPhase passes over empty ones and erases them after its loop, so
 * indices stay valid while steps run. currentPhase_ is set by RunPhase and goes back to -1 when
 * RunFrame ends.
 */
#include "engine/loop/FrameDriver.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Engine {

FrameDriver::FrameDriver(Clock& clock) : clock_(clock) {}

FrameStepId FrameDriver::AddStep(FramePhase phase, std::string name, std::function<void()> step) {
    const FrameStepId id = nextId_++;
    phases_[static_cast<int>(phase)].push_back(Step{id, std::move(name), std::move(step)});
    return id;
}

void FrameDriver::RemoveStep(FrameStepId id) {
    for (auto& steps : phases_) {
        for (auto& step : steps) {
            if (step.id == id)
                step.run = nullptr;  // compacted after the phase's next run
        }
    }
}

void FrameDriver::RunPhase(FramePhase phase) {
    auto& steps = phases_[static_cast<int>(phase)];
    currentPhase_ = static_cast<int>(phase);
    // Index loop with a fixed count: steps added meanwhile wait for the next run, and the vector
    // may reallocate, so no references are held across a call.
    const std::size_t count = steps.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Calls a copy: the step may add steps, which can reallocate the vector, or remove itself,
        // which would destroy the callable while it is still running.
        auto run = steps[i].run;
        if (!run)
            continue;
        try {
            run();
        } catch (const std::exception& error) {
            Log::Error(std::string("Error in frame step '") + steps[i].name + "' (" + FramePhaseName(phase) +
                       "): " + error.what());
        } catch (...) {
            Log::Error(std::string("Unknown error in frame step '") + steps[i].name + "' (" +
                       FramePhaseName(phase) + ")");
        }
    }
    std::erase_if(steps, [](const Step& step) { return !step.run; });
}

void FrameDriver::RunFrame(double realDeltaSeconds) {
    clock_.BeginFrame(realDeltaSeconds);
    RunPhase(FramePhase::PollInput);
    // The count is read once, before the first round. With 2 steps due, the three phases run as a
    // block twice.
    for (int n = clock_.FixedStepsDue(); n > 0; --n) {
        RunPhase(FramePhase::FixedUpdate);
        RunPhase(FramePhase::PhysicsStep);
        RunPhase(FramePhase::AfterFixedStep);
    }
    RunPhase(FramePhase::UiEvents);
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::AfterUpdate);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::ImmediateDraw);
    RunPhase(FramePhase::EndOfFrame);
    RunPhase(FramePhase::Cleanup);
    currentPhase_ = -1;
}

}  // namespace Engine
