// Switching the main camera between game cameras: each move method's easing at fixed frames, the
// guarded zero duration, the switch event and the last gameplay camera.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/camera/CameraEasing.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/scenes/PlayerStart.h"
#include "tests/tavo/camera/CameraFixture.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

using MainCameraTransitionTest = CameraFixture;

// One transition from a camera at x = 0 to one at x = 10, so expectedX is ten times the weight the
// new view should have after that many frames.
struct TransitionCase {
    Tavo::MoveMethod method;
    float duration;
    int frames;  // of 0.1 s each
    float expectedX;
};

// Smooth follows half a cosine wave: 5 frames of a 2 s move are a quarter of the way, so the
// weight is (1 - cos 45°) / 2 = 0.14645 and x is 1.4645. Linear at half its time gives 5, and
// ease-out gives 10 * sin 45°, about 7.07.
TEST_F(MainCameraTransitionTest, EachMoveMethodMixesTheViewsAtFixedFrames) {
    // The ease-in weight half-way through: 1 - cos 45° is about 0.293, so that case expects x near
    // 2.93.
    const float quarter = static_cast<float>(1.0 - std::cos(std::numbers::pi / 4.0));
    const std::vector<TransitionCase> cases = {
        {Tavo::MoveMethod::Linear, 1.0f, 5, 5.0f},
        {Tavo::MoveMethod::Smooth, 2.0f, 5, 1.4645f},
        {Tavo::MoveMethod::Smooth, 2.0f, 10, 5.0f},
        {Tavo::MoveMethod::Curved, 2.0f, 10, 5.0f},
        {Tavo::MoveMethod::EaseIn, 1.0f, 5, 10.0f * quarter},
        {Tavo::MoveMethod::EaseOut, 1.0f, 5, 10.0f * std::sin(static_cast<float>(std::numbers::pi) / 4.0f)},
        {Tavo::MoveMethod::CustomCurve, 1.0f, 5, 10.0f},  // no curve given: full weight
        {Tavo::MoveMethod::Linear, 1.0f, 11, 10.0f},      // past the end: the new view
        {Tavo::MoveMethod::Linear, 0.0f, 1, 10.0f},       // no transition: a cut
    };
    Tavo::GameCamera2D& from = MakeCamera("From", 0.0f);
    Tavo::GameCamera2D& to = MakeCamera("To", 10.0f);
    for (const TransitionCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        SCOPED_TRACE(c.frames);
        // A cut back to the first camera, shown for one frame, gives each case the same starting
        // view. Without it the next mix would begin at the place the previous case ended.
        Main().SetGameCamera(&from);
        Step();
        ASSERT_NEAR(MainX(), 0.0f, 1e-4f);
        Main().SetGameCamera(&to, c.duration, c.method);
        for (int i = 0; i < c.frames; ++i)
            Step();
        EXPECT_NEAR(MainX(), c.expectedX, 1e-3f);
    }
}

// The keys run from 2 to 4, not from 0 to 1, so progress has to be mapped onto that range.
// Half-way through the second the curve is read at 3, where its value is 0.25, and x becomes 2.5.
// The curve is handed over by address and stays alive through the frames that use it.
TEST_F(MainCameraTransitionTest, ACustomCurveIsReadAcrossItsKeyRange) {
    Tavo::GameCamera2D& from = MakeCamera("From", 0.0f);
    Tavo::GameCamera2D& to = MakeCamera("To", 10.0f);
    Main().SetGameCamera(&from);
    const Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(2.0f, 0.0f, 4.0f, 0.5f);
    Main().SetGameCamera(&to, 1.0f, Tavo::MoveMethod::CustomCurve, &curve);
    RunFrames(5, 0.1);
    EXPECT_NEAR(MainX(), 2.5f, 1e-3f) << "half-way along the curve's keys is 0.25";
}

// Zero elapsed over zero duration would be a division of 0 by 0. Both functions must answer 1
// instead, which makes such a move a cut. Two calls may add one warning at most, and none is
// accepted as well.
TEST_F(MainCameraTransitionTest, AZeroDurationIsFullProgressWithOneWarning) {
    Engine::ScopedLogCapture log;
    EXPECT_FLOAT_EQ(Tavo::CameraEasing::ProgressOf(0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Tavo::CameraEasing::Interpolate(0.0f, 0.0f, Tavo::MoveMethod::Smooth), 1.0f);
    EXPECT_LE(log.Count(Engine::LogLevel::Warning, "duration of 0"), 1);
}

// The cut to First and the timed move to Second each raise one event, whose third argument is the
// transition time as text. The last gameplay camera is then First, although Second is the attached
// one.
TEST_F(MainCameraTransitionTest, SwitchingRaisesTheEventAndRemembersGameplayCameras) {
    Tavo::GameCamera2D& first = MakeCamera("First", 0.0f);
    Tavo::GameCamera2D& second = MakeCamera("Second", 5.0f);
    EventRecorder recorder;
    recorder.Record(Tavo::EventManager::OnSwitchCamera);
    Main().SetGameCamera(&first);
    Main().SetGameCamera(&second, 0.5f);
    ASSERT_EQ(recorder.Calls().size(), 2u);
    EXPECT_EQ(recorder.Calls()[1].args[2], "0.5");
    EXPECT_EQ(Main().GetLastGameplayCamera(), &first) << "the one before the attached one";

    Engine::ScopedLogCapture log;
    // A second main camera that was never given a game camera has nothing to remember, so it must
    // return null and log the warning.
    Tavo::MainCamera& fresh =
        *Engine::World::Instance().CreateObject("Other")->AddComponent<Tavo::MainCamera>();
    EXPECT_EQ(fresh.GetLastGameplayCamera(), nullptr);
    EXPECT_TRUE(log.Contains("Could not get the last gameplay camera - was it previously set?"));
}

// Both calls are needed: PlacePlayerAt covers the fade, and the event, raised by hand here, covers
// the camera.
TEST_F(MainCameraTransitionTest, APlayerStartAttachesItsCameraAndFadesIn) {
    Tavo::GameCamera2D& entry = MakeCamera("EntryCam", 7.0f);
    auto* start = Engine::World::Instance().CreateObject("Start")->AddComponent<Tavo::PlayerStart>();
    start->cameraOnStart = &entry.GetSceneObject();
    start->fadeInOnStart = true;
    start->fadeSpeed = 1.0f;
    // Placing the player asks for the fade-in (before it looks for a player), and the hub's
    // announcement attaches the start's camera.
    start->PlacePlayerAt();
    Tavo::EventManager::OnOccupyPlayerStart.Raise(nullptr, start);
    EXPECT_EQ(Main().attachedCamera.Get(), &entry);
    EXPECT_NEAR(MainX(), 7.0f, 1e-4f);
    // No frame has run since the fade-in was asked for, so the one-second fade is still at its
    // very start: fully black, yet already fading.
    EXPECT_FLOAT_EQ(Main().GetFadeAlpha(), 1.0f);
    EXPECT_TRUE(Main().isFading());
}

// The scene has already started by the time the tag is changed, so the start-up check is called
// again by hand.
TEST_F(MainCameraTransitionTest, WithoutTheTagTheStartWarns) {
    Engine::ScopedLogCapture log;
    Main().GetSceneObject().SetTag("Untagged");
    Main().OnInitGameEngine(true);
    EXPECT_TRUE(log.Contains("The Tavo MainCamera does not have the 'MainCamera' tag."));
}

}  // namespace
}  // namespace TavoTest
