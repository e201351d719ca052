// ActionTimescale: the scale reaches the engine's game clock (held back while paused), zero is
// refused, and a curve played with willWait keeps its list waiting until the curve has ended.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/time/Time.h"
#include "tavo/actions/library/engine/ActionTimescale.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tests/tavo/actions/ActionsTestSupport.h"

namespace TavoTest {
namespace {

// Runs small action lists built around a timescale action and compares two readings: the scale the
// player input holds and the one the engine's clock runs at. The readings part while the state
// handler enforces a pause, when the clock stands at zero. The lists run in the background and
// start inside Interact, so several tests read the clock before a frame has passed. A probe placed
// after the action writes its label to the journal, which shows whether and when the list moved
// on.
std::shared_ptr<Tavo::ActionTimescale> Timescale(float scale) {
    auto action = std::make_shared<Tavo::ActionTimescale>();
    action->timeScale = scale;
    return action;
}

using TimescaleTest = ActionsFixture;

TEST_F(TimescaleTest, TheScaleReachesTheGameClock) {
    MakeList("Slow", {Timescale(0.5f)}, Tavo::ActionListType::RunInBackground).Interact();
    EXPECT_FLOAT_EQ(Tavo::KickStarter::playerInput()->GetTimeScale(), 0.5f);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.5);
    const double before = GameTime();
    Frame(0.1);
    // A frame of 0.1 s at half speed moves the game clock on by 0.05 s.
    EXPECT_NEAR(GameTime() - before, 0.05, 1e-9);
}

TEST_F(TimescaleTest, ZeroOrLessIsRefusedWithAWarning) {
    for (float scale : {0.0f, -1.0f}) {
        // Both passes share the journal, so it is emptied first; otherwise the second pass would
        // find two entries where one is expected.
        Journal().clear();
        Engine::ScopedLogCapture log;
        MakeList("Stop", {Timescale(scale), Probe("after")}, Tavo::ActionListType::RunInBackground)
            .Interact();
        EXPECT_TRUE(log.Contains("Cannot set timescale to zero!")) << scale;
        EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 1.0);
        EXPECT_EQ(Journal(), (std::vector<std::string>{"after"})) << "the list goes on";
    }
}

TEST_F(TimescaleTest, WhilePausedTheScaleWaitsForThePauseToEnd) {
    Tavo::StateHandler& state = *Tavo::KickStarter::stateHandler();
    state.SetEnforcePauseMode(true);
    // The clock is read only after a frame has followed the switch, here and again when the pause
    // is lifted. If the pause never took hold, the assertion ends the test, since the later zero
    // would prove nothing.
    Frame();
    ASSERT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.0);
    MakeList("Slow", {Timescale(0.25f)}, Tavo::ActionListType::RunInBackground).Interact();
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.0);
    state.SetEnforcePauseMode(false);
    Frame();
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.25);
}

TEST_F(TimescaleTest, EveryWayOfSettingTheScaleKeepsThePreviousOneForAScaleThatIsNotUsable) {
    Tavo::PlayerInput& input = *Tavo::KickStarter::playerInput();
    Tavo::StateHandler& state = *Tavo::KickStarter::stateHandler();
    const float unusable[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()};
    for (const float scale : unusable) {
        SCOPED_TRACE(scale);
        // Each pass starts again from a usable 0.5, so there is a known scale to keep and nothing
        // left by the previous pass can hide a failure.
        input.SetTimeScale(0.5f);
        input.SetTimeScale(scale);
        EXPECT_FLOAT_EQ(input.GetTimeScale(), 0.5f) << "set directly";
        EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.5);

        // A curve that ends on the scale.
        input.SetTimeCurve(Engine::AnimationCurve::Linear(0.0f, 0.5f, 0.05f, scale));
        // Six frames of 1/60 s make 0.1 s, twice the curve's length of 0.05 s, so the curve must
        // have ended by now.
        RunFrames(6);
        EXPECT_FALSE(input.HasTimeCurve());
        // The exact scale depends on where the frames sample the curve, so the checks ask only for
        // a positive, finite one. A NaN fails here too, because comparing it with zero is false.
        EXPECT_GT(input.GetTimeScale(), 0.0f) << "after a curve";
        EXPECT_TRUE(std::isfinite(input.GetTimeScale()));

        // Set while paused, then the pause ends.
        input.SetTimeScale(0.5f);
        state.SetEnforcePauseMode(true);
        Frame();
        input.SetTimeScale(scale);
        state.SetEnforcePauseMode(false);
        Frame();
        EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.5) << "after the pause";
    }
}

TEST_F(TimescaleTest, ACurveWithWillWaitHoldsTheListUntilItHasPlayed) {
    auto curve = Timescale(1.0f);
    curve->useTimeCurve = true;
    curve->willWait = true;
    curve->timeCurve = Engine::AnimationCurve::Linear(0.0f, 0.5f, 0.5f, 1.0f);
    auto after = Probe("after");
    MakeList("Curve", {curve, after}, Tavo::ActionListType::RunInBackground).Interact();
    const double start = Engine::Time::RealTime();
    ASSERT_TRUE(Tavo::KickStarter::playerInput()->HasTimeCurve());

    RunFrames(15);  // a quarter second of real time
    // A quarter second is halfway along the curve from 0.5 to 1.0, which gives 0.75. The curve
    // climbs by about 0.017 a frame, so the tolerance allows for roughly one frame.
    EXPECT_NEAR(Engine::Time::TimeScale(), 0.75, 0.02);
    EXPECT_TRUE(Journal().empty());

    // The limit of two seconds ends the loop if the list never continues, so a failure shows in
    // the checks below and not as a hang. Real time is used because game time runs at the changing
    // scale.
    while (Journal().empty() && Engine::Time::RealTime() - start < 2.0)
        Frame();
    EXPECT_NEAR(Engine::Time::RealTime() - start, 0.5, 1.5 / 60.0) << "continues when the curve ends";
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 1.0) << "the curve's last value stays";
    EXPECT_FALSE(Tavo::KickStarter::playerInput()->HasTimeCurve());
}

TEST_F(TimescaleTest, WithoutAnInputManagerTheActionWarnsAndFinishes) {
    // The input must be gone before the list starts, since the action does its work inside
    // Interact.
    Engine::World::Instance().DestroyImmediate(Tavo::KickStarter::playerInput());
    Engine::ScopedLogCapture log;
    MakeList("Slow", {Timescale(0.5f), Probe("after")}, Tavo::ActionListType::RunInBackground).Interact();
    EXPECT_TRUE(log.Contains("Cannot change the timescale: no PlayerInput was found."));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"after"}));
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 1.0);
}

}  // namespace
}  // namespace TavoTest
