// The camera Actions: ActionCamera's wait and skip, the split's amounts, the third-person spin.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Camera.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/library/camera/ActionCamera.h"
#include "tavo/actions/library/camera/ActionCameraCrossfade.h"
#include "tavo/actions/library/camera/ActionCameraSplit.h"
#include "tavo/actions/library/camera/ActionCameraTP.h"
#include "tests/tavo/camera/CameraFixture.h"

namespace TavoTest {
namespace {

using CameraActionsTest = CameraFixture;

TEST_F(CameraActionsTest, ASwitchWaitsForItsTransitionAndASkipCutsToTheEnd) {
    Tavo::GameCamera2D& from = MakeCamera("From", 0.0f);
    Tavo::GameCamera2D& to = MakeCamera("To", 10.0f);
    Main().SetGameCamera(&from);
    auto action = std::make_shared<Tavo::ActionCamera>();
    action->linkedCamera = &to;
    action->transitionTime = 1.0f;
    // Linear motion makes distance follow time, so half the transition means half the way.
    action->moveMethod = Tavo::MoveMethod::Linear;
    action->willWait = true;
    auto* list = Engine::World::Instance().CreateObject("SwitchList")->AddComponent<Tavo::Cutscene>();
    list->actions = {action};
    list->Interact();
    RunFrames(5, 0.1);
    EXPECT_TRUE(list->AreActionsRunning());
    // Five frames of 0.1 s are half of the one-second move from x = 0 to x = 10. A frame moves the
    // camera by 1, so the tolerance takes in about half a frame.
    EXPECT_NEAR(MainX(), 5.0f, 0.6f);
    // With these frames 1.2 s have passed, so both the move and the list's wait are over.
    RunFrames(7, 0.1);
    EXPECT_FALSE(list->AreActionsRunning());
    EXPECT_NEAR(MainX(), 10.0f, 1e-4f);

    action->linkedCamera = &from;
    // The finished Action is reused by hand, outside its list, so AssignValues has to be called
    // here to take in the new camera.
    action->AssignValues(nullptr);
    action->Skip();
    EXPECT_EQ(Main().attachedCamera.Get(), &from);
    EXPECT_NEAR(MainX(), 0.0f, 1e-4f) << "skipping switches with no transition";
}

// A camera with a fixed background picture, which the main camera can only cut to.
class BackdropCameraDouble final : public Tavo::GameCamera2D {
public:
    // This answer is the only difference from an ordinary 2D camera, and it makes ActionCamera
    // drop the transition.
    bool Is25D() const override { return true; }
};

TEST_F(CameraActionsTest, ATimedSwitchToA25DCameraIsMadeAtOnceWithAWarning) {
    Tavo::GameCamera2D& from = MakeCamera("From", 0.0f);
    Engine::SceneObject* object = Engine::World::Instance().CreateObject("Backdrop");
    object->GetTransform().SetPosition({10.0f, 0.0f, -10.0f});
    object->AddComponent<Engine::Camera>();
    auto* backdrop = object->AddComponent<BackdropCameraDouble>();
    Main().SetGameCamera(&from);
    Engine::ScopedLogCapture log;
    Tavo::ActionCamera action;
    action.linkedCamera = backdrop;
    // A transition and a wait are both requested, so a result of 0 from Run shows that both were
    // dropped.
    action.transitionTime = 2.0f;
    action.willWait = true;
    action.AssignValues(nullptr);
    EXPECT_FLOAT_EQ(action.Run(), 0.0f) << "the Action finishes";
    EXPECT_TRUE(log.Contains("Switching to a 2.5D camera (Backdrop) must be instantaneous."));
    EXPECT_EQ(Main().attachedCamera.Get(), backdrop);
    // No frame has run, so the snap mode and the final position come from the switch itself.
    EXPECT_EQ(Main().mainCameraMode, Tavo::MainCameraMode::NormalSnap);
    EXPECT_NEAR(MainX(), 10.0f, 1e-4f);
}

TEST_F(CameraActionsTest, ACrossfadeSkipSwitchesAtOnce) {
    Tavo::GameCamera2D& from = MakeCamera("From", 0.0f);
    Tavo::GameCamera2D& to = MakeCamera("To", 10.0f);
    Main().SetGameCamera(&from);
    Tavo::ActionCameraCrossfade action;
    action.linkedCamera = &to;
    action.transitionTime = 1.0f;
    action.AssignValues(nullptr);
    // Skip is called without a Run before it and must leave the new camera attached with no blend
    // in progress.
    action.Skip();
    EXPECT_EQ(Main().attachedCamera.Get(), &to);
    EXPECT_FALSE(Main().isCrossfading);
}

TEST_F(CameraActionsTest, SplitAmountsThatAddUpToMoreThanOneAreCut) {
    Tavo::GameCamera2D& left = MakeCamera("Left", 0.0f);
    Tavo::GameCamera2D& right = MakeCamera("Right", 10.0f);
    Tavo::ActionCameraSplit action;
    action.cam1 = &left;
    action.cam2 = &right;
    action.orientation = Tavo::CameraSplitOrientation::Vertical;
    // The amounts add up to 1.2. The first is kept and the second is cut to what remains, 1 - 0.6
    // = 0.4.
    action.splitAmount1 = 0.6f;
    action.splitAmount2 = 0.6f;
    action.AssignValues(nullptr);
    action.Run();
    EXPECT_TRUE(Main().isSplitScreen);
    EXPECT_FLOAT_EQ(Main().splitAmountMain, 0.6f);
    EXPECT_FLOAT_EQ(Main().splitAmountOther, 0.4f);
    // cam1 becomes the main camera's own view, and cam2 gets the other part of the screen.
    EXPECT_EQ(Main().attachedCamera.Get(), &left);

    action.turnOff = true;
    action.Run();
    EXPECT_FALSE(Main().isSplitScreen);
    // Turning the split off has to give the main camera its full width back, not just clear the
    // flag.
    EXPECT_FLOAT_EQ(Main().GetCamera()->rect.width, 1.0f);
}

TEST(CameraThirdPersonActionTest, TheSpinAskedForIsTurnedToTheCameraAndWrapped) {
    EXPECT_FLOAT_EQ(Tavo::ActionCameraTP::SpinFor(270.0f, false, 0.0f), 90.0f);
    EXPECT_FLOAT_EQ(Tavo::ActionCameraTP::SpinFor(90.0f, false, 0.0f), 270.0f);
    // With the second argument true, the third is added to the spin: 300 + 100 = 400, which wraps
    // to 40. In the two calls above it is false and the result depends on the spin alone.
    EXPECT_FLOAT_EQ(Tavo::ActionCameraTP::SpinFor(300.0f, true, 100.0f), 40.0f);
}

}  // namespace
}  // namespace TavoTest
