#pragma once
// A miniature frame driver for the task tests: runs the scheduler's phases in the engine's frame order
// and records a marker for each phase, so tests can see exactly where a task resumed.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Clock.h"

namespace Engine::Testing {

struct FrameDriver {
    Clock clock;
    TaskScheduler scheduler{clock};
    std::vector<std::string> events;
    // Runs once, in the update phase of the next frame.
    std::function<void()> onUpdate;
    // Off for tests that compare whole event lists and do not care about physics steps.
    bool markFixedSteps = true;

    void Mark(std::string event) { events.push_back(std::move(event)); }

    // One frame: "fixed F.k" per fixed step, then "update F", "late F" and "end F" around the passes.
    void Frame(double seconds = 0.1) {
        clock.BeginFrame(seconds);
        const std::string frame = std::to_string(clock.FrameCount());
        const int steps = clock.FixedStepsDue();
        for (int step = 1; step <= steps; ++step) {
            if (markFixedSteps)
                Mark("fixed " + frame + "." + std::to_string(step));
            scheduler.ResumeFixedStep();
        }
        Mark("update " + frame);
        if (onUpdate)
            std::exchange(onUpdate, nullptr)();
        scheduler.ResumeAfterUpdate();
        Mark("late " + frame);
        scheduler.ResumeEndOfFrame();
        Mark("end " + frame);
    }

    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }

    // The marker just before `event`, or "(missing)" when the event was not recorded.
    std::string Before(const std::string& event) const {
        const auto found = std::find(events.begin(), events.end(), event);
        if (found == events.end())
            return "(missing)";
        if (found == events.begin())
            return "(first)";
        return *(found - 1);
    }

    bool Has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
};

// Sets a flag when destroyed; put one in a coroutine to see when its frame goes.
struct DestroyFlag {
    bool& destroyed;
    ~DestroyFlag() { destroyed = true; }
};

}  // namespace Engine::Testing
