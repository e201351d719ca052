// Shaking the main camera: the decay to stillness, stopping by a negative intensity, the guarded
// duration of 0, and the intensity ActionCameraShake passes on.

#include <gtest/gtest.h>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/library/camera/ActionCameraShake.h"
#include "tavo/kernel/EventManager.h"
#include "tests/tavo/camera/CameraFixture.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

using MainCameraShakeTest = CameraFixture;

// The intensity falls in a straight line: 2 at the start, about 1 after 0.5 of the 1 s, with one
// frame's worth of tolerance. After 1.2 s the view must be back on the game camera's position,
// with no trace of the last offset.
TEST_F(MainCameraShakeTest, AShakeDecaysToNoMovementOverItsDuration) {
    Tavo::GameCamera2D& still = MakeCamera("Still", 3.0f, 1.0f);
    Main().SetGameCamera(&still);
    EventRecorder recorder;
    recorder.Record(Tavo::EventManager::OnShakeCamera);
    Main().Shake(2.0f, 1.0f, Tavo::CameraShakeEffect::Translate);
    ASSERT_EQ(recorder.Calls().size(), 1u);
    // The event carries the intensity first and the duration second, which the recorder keeps as
    // text.
    EXPECT_EQ(recorder.Calls()[0].args, (std::vector<std::string>{"2", "1"}));

    RunFrames(5, 0.1);
    EXPECT_NEAR(Main().shakeIntensity, 1.0f, 0.11f) << "half-way, half the intensity";
    EXPECT_TRUE(Main().IsShaking());
    RunFrames(7, 0.1);
    EXPECT_FALSE(Main().IsShaking());
    const Engine::Vector3 at = Main().GetTransform().GetPosition();
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.0f, 1e-4f);
}

// No game camera is attached here to supply a position to go back to. If a frame's offset stayed
// in the transform, the next would be added to it and the view would wander off; after 0.8 s, well
// past the 0.5 s shake, all three coordinates must be as before.
TEST_F(MainCameraShakeTest, WithoutAnAttachedCameraTheShakeDoesNotDrift) {
    const Engine::Vector3 before = Main().GetTransform().GetPosition();
    Main().Shake(3.0f, 0.5f, Tavo::CameraShakeEffect::TranslateAndRotate);
    RunFrames(8, 0.1);
    const Engine::Vector3 after = Main().GetTransform().GetPosition();
    EXPECT_NEAR(after.x, before.x, 1e-4f);
    EXPECT_NEAR(after.y, before.y, 1e-4f);
    EXPECT_NEAR(after.z, before.z, 1e-4f);
}

// Recording begins after Shake, so the one call expected is the report of the stop. Writing the
// field by itself raises nothing; the next frame notices the negative value, ends the shake long
// before its 5 s are up and reports zeros.
TEST_F(MainCameraShakeTest, ANegativeIntensityStopsTheShakeAndReportsZero) {
    Main().Shake(2.0f, 5.0f, Tavo::CameraShakeEffect::Translate);
    EventRecorder recorder;
    recorder.Record(Tavo::EventManager::OnShakeCamera);
    Main().shakeIntensity = -1.0f;
    Step();
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0].args, (std::vector<std::string>{"0", "0"}));
    EXPECT_FALSE(Main().IsShaking());
}

// Two shakes without a duration must give one warning between them, and neither may count as
// running.
TEST_F(MainCameraShakeTest, AShakeWithADurationOfZeroDoesNotShakeAndWarnsOnce) {
    Engine::ScopedLogCapture log;
    Main().Shake(2.0f, 0.0f, Tavo::CameraShakeEffect::Translate);
    Main().Shake(2.0f, 0.0f, Tavo::CameraShakeEffect::Translate);
    EXPECT_FALSE(Main().IsShaking());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "duration of 0"), 1);
}

// The divisor is 67 for other cameras and 33 for two-dimensional ones: 67 / 67 = 1, and 67 / 33 is
// about 2.03. The attached camera below is a GameCamera2D, so an action intensity of 33 has to
// arrive as 33 / 33 = 1.
TEST_F(MainCameraShakeTest, TheActionDividesTheIntensityByTheKindOfCamera) {
    EXPECT_FLOAT_EQ(Tavo::ActionCameraShake::MainCameraIntensity(67, false), 1.0f);
    EXPECT_NEAR(Tavo::ActionCameraShake::MainCameraIntensity(67, true), 2.03f, 0.001f);

    Tavo::GameCamera2D& flat = MakeCamera("Flat", 0.0f);
    Main().SetGameCamera(&flat);
    Tavo::ActionCameraShake action;
    action.shakeIntensity = 33;
    action.duration = 2.0f;
    action.AssignValues(nullptr);
    action.Run();
    EXPECT_FLOAT_EQ(Main().shakeStartIntensity, 1.0f);
    action.Skip();
    EXPECT_FALSE(Main().IsShaking()) << "skipping stops the shake";
}

}  // namespace
}  // namespace TavoTest
