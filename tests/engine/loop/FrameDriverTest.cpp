/*
 * Checks the order in which a frame driver runs its steps and how it copes with trouble during a
 * frame. Steps are registered under a phase, and running a frame calls them phase by phase, with
 * the clock deciding how often the fixed phases repeat. The tests note each call in a list and
 * compare it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "engine/loop/FrameDriver.h"
#include "engine/time/Clock.h"

using namespace Engine;

namespace {

// Registers one step per phase that writes down the phase's name. The steps keep a pointer to this
// object, so it must stay in place and alive while the driver runs frames.
struct Recorder {
    std::vector<std::string> calls;
    void AddAll(FrameDriver& driver) {
        for (int p = 0; p < FramePhaseCount; ++p) {
            const auto phase = static_cast<FramePhase>(p);
            driver.AddStep(phase, FramePhaseName(phase),
                           [this, phase] { calls.push_back(FramePhaseName(phase)); });
        }
    }
};

}  // namespace

TEST(FrameDriver, RunsPhasesInOrderWithFixedStepsRepeated) {
    Clock clock;
    clock.SetFixedStep(0.02);
    FrameDriver driver(clock);
    Recorder recorder;
    recorder.AddAll(driver);
    // 0.04 / 0.02 = 2, and the three fixed phases repeat as a group, so physics steps after each
    // FixedUpdate and not once at the end.
    driver.RunFrame(0.04);  // two fixed steps due
    const std::vector<std::string> expected{
        "PollInput",   "FixedUpdate",    "PhysicsStep",   "AfterFixedStep", "FixedUpdate",
        "PhysicsStep", "AfterFixedStep", "UiEvents",      "Update",         "AfterUpdate",
        "LateUpdate",  "Render",         "ImmediateDraw", "EndOfFrame",     "Cleanup"};
    EXPECT_EQ(recorder.calls, expected);
}

TEST(FrameDriver, NoFixedStepsWhileTimeScaleIsZero) {
    Clock clock;
    clock.SetTimeScale(0);
    FrameDriver driver(clock);
    Recorder recorder;
    recorder.AddAll(driver);
    // 0.1 s of real time scaled by 0 is no game time, so no fixed step falls due, while the other
    // phases still run.
    driver.RunFrame(0.1);
    EXPECT_EQ(std::count(recorder.calls.begin(), recorder.calls.end(), "FixedUpdate"), 0);
    EXPECT_EQ(recorder.calls.front(), "PollInput");
}

TEST(FrameDriver, ErrorInOneStepIsLoggedAndTheFrameGoesOn) {
    Clock clock;
    FrameDriver driver(clock);
    ScopedLogCapture capture;
    bool laterRan = false;
    // The exception is caught around the single step, so the next step of the same phase still
    // runs; the log names the step and holds the exception's text.
    driver.AddStep(FramePhase::Update, "thrower", [] { throw std::runtime_error("boom"); });
    driver.AddStep(FramePhase::Update, "later", [&] { laterRan = true; });
    driver.RunFrame(0.016);
    EXPECT_TRUE(laterRan);
    EXPECT_EQ(capture.Count(LogLevel::Error, "thrower"), 1);
    EXPECT_TRUE(capture.Contains("boom"));
}

TEST(FrameDriver, StepsAddedOrRemovedDuringAPhaseTakeEffectSafely) {
    Clock clock;
    FrameDriver driver(clock);
    std::vector<std::string> calls;
    // Captured by reference because the adder is registered before the victim has its ID; the ID
    // is filled in before the frame runs.
    FrameStepId victim = 0;
    driver.AddStep(FramePhase::Update, "adder", [&] {
        calls.push_back("adder");
        driver.AddStep(FramePhase::Update, "added", [&] { calls.push_back("added"); });
        driver.RemoveStep(victim);
    });
    victim = driver.AddStep(FramePhase::Update, "victim", [&] { calls.push_back("victim"); });
    driver.RunFrame(0.016);
    // The removal counts at once, even for a step still to come in this phase, while the added
    // step waits for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    // The adder runs again and registers a second "added", which also has to wait, so the name
    // appears once. Removing the victim a second time does nothing.
    driver.RunFrame(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));
}
