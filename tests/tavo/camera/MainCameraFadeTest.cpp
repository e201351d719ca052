// Fading the screen: alpha over time, continuing a partial fade, instant fades, the pause
// behaviours, the cross-fade from a captured frame, and ActionFade's wait and skip.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/library/camera/ActionFade.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tests/tavo/camera/CameraFixture.h"

namespace TavoTest {
namespace {

using MainCameraFadeTest = CameraFixture;

// Five frames of 0.1 s are half of the one-second fade, so alpha is 0.5; after ten it is exactly 1
// and the fade reports itself finished. The fade-in of 0 s has to take effect in the call itself,
// with no frame in between.
TEST_F(MainCameraFadeTest, AFadeOutCoversOverItsDurationAndAFadeInClears) {
    Main().FadeOut(1.0f);
    EXPECT_TRUE(Main().isFading());
    RunFrames(5, 0.1);
    EXPECT_NEAR(Main().GetFadeAlpha(), 0.5f, 1e-4f);
    RunFrames(5, 0.1);
    EXPECT_FLOAT_EQ(Main().GetFadeAlpha(), 1.0f);
    EXPECT_FALSE(Main().isFading());

    Main().FadeIn(0.0f);
    EXPECT_FLOAT_EQ(Main().GetFadeAlpha(), 0.0f) << "a fade-in of 0 s clears at once";
    EXPECT_FALSE(Main().isFading());
}

// An instant fade-out followed by half of a one-second fade-in leaves alpha at 0.5. Passing false
// makes the new fade-out carry on from there, so the remaining half takes 0.5 s: still fading
// after four frames, done after five. Started over from clear, it would have reached just 0.5 by
// then.
TEST_F(MainCameraFadeTest, AFadeOutWithoutForcedCompletionContinuesFromAHalfDoneFadeIn) {
    Main().FadeOut(0.0f);
    Main().FadeIn(1.0f);
    RunFrames(5, 0.1);
    ASSERT_NEAR(Main().GetFadeAlpha(), 0.5f, 1e-4f);
    Main().FadeOut(1.0f, false, Tavo::CameraFadePauseBehaviour::Cancel);
    RunFrames(4, 0.1);
    EXPECT_TRUE(Main().isFading());
    RunFrames(1, 0.1);
    EXPECT_FLOAT_EQ(Main().GetFadeAlpha(), 1.0f) << "0.5 s from half covered";
}

// Runs the three behaviours one after another on the same camera. Between them the pause is lifted
// and one frame is run, so the next fade starts in unpaused play.
TEST_F(MainCameraFadeTest, WhilePausedContinueGoesOnInRealTimeAndCancelClears) {
    Tavo::StateHandler& state = *Tavo::KickStarter::stateHandler();
    Main().FadeOut(1.0f, true, Tavo::CameraFadePauseBehaviour::Continue);
    state.SetEnforcePauseMode(true);
    // The whole fade happens under the pause: ten frames are needed, and one more leaves room for
    // rounding.
    RunFrames(11, 0.1);
    EXPECT_FLOAT_EQ(Main().GetFadeAlpha(), 1.0f);

    state.SetEnforcePauseMode(false);
    Step();
    Main().FadeOut(1.0f, true, Tavo::CameraFadePauseBehaviour::Hold);
    RunFrames(3, 0.1);
    const float held = Main().GetFadeAlpha();
    state.SetEnforcePauseMode(true);
    RunFrames(3, 0.1);
    // The tolerance admits a single step of 0.1, in case one frame still counts as the pause sets
    // in. Three advancing frames would add 0.3 and fail.
    EXPECT_NEAR(Main().GetFadeAlpha(), held, 0.11f) << "Hold does not advance while paused";
    EXPECT_LT(Main().GetFadeAlpha(), 1.0f);

    state.SetEnforcePauseMode(false);
    Step();
    Main().FadeOut(1.0f, true, Tavo::CameraFadePauseBehaviour::Cancel);
    RunFrames(3, 0.1);
    state.SetEnforcePauseMode(true);
    RunFrames(2, 0.1);
    EXPECT_FLOAT_EQ(Main().GetFadeAlpha(), 0.0f) << "Cancel clears when the pause begins";
    state.SetEnforcePauseMode(false);
}

// Crossfade only places a request: the old view must be captured at the end of a frame before Far
// is attached. The main camera then shows Far at once, while the captured picture on top of it
// fades from 1 to 0 over a second. The tolerance of 0.11 allows for one frame more or less.
TEST_F(MainCameraFadeTest, ACrossfadeAttachesTheNewCameraAndDissolvesTheCapturedFrame) {
    Tavo::GameCamera2D& near = MakeCamera("Near", 0.0f);
    Tavo::GameCamera2D& far = MakeCamera("Far", 8.0f);
    Main().SetGameCamera(&near);
    Step();
    Main().Crossfade(1.0f, &far);
    EXPECT_TRUE(Main().IsCrossfadePending());
    Step();  // the frame is captured at its end
    EXPECT_EQ(Main().attachedCamera.Get(), &far);
    EXPECT_TRUE(Main().isCrossfading);
    EXPECT_NEAR(MainX(), 8.0f, 1e-4f);
    RunFrames(5, 0.1);
    EXPECT_NEAR(Main().GetFadeAlpha(), 0.5f, 0.11f);
    RunFrames(6, 0.1);
    EXPECT_FALSE(Main().isCrossfading) << "the cross-fade ends with its fade-in";
    EXPECT_FLOAT_EQ(Main().GetFadeAlpha(), 0.0f);
}

// The request is withdrawn before any frame has run, so there is no capture, and the step that
// follows must not attach Far after all.
TEST_F(MainCameraFadeTest, StoppingAPendingCrossfadeKeepsTheOldCamera) {
    Tavo::GameCamera2D& near = MakeCamera("Near", 0.0f);
    Tavo::GameCamera2D& far = MakeCamera("Far", 8.0f);
    Main().SetGameCamera(&near);
    Main().Crossfade(1.0f, &far);
    Main().StopCrossfade();
    Step();
    EXPECT_EQ(Main().attachedCamera.Get(), &near);
    EXPECT_FALSE(Main().isCrossfading);
}

// fadeSpeed holds the duration in seconds, despite its name. willWait makes an action list stay on
// the action until the fade has finished.
std::shared_ptr<Tavo::ActionFade> FadeOutForTest(float seconds) {
    auto fade = std::make_shared<Tavo::ActionFade>();
    fade->fadeType = Tavo::FadeType::fadeOut;
    fade->fadeSpeed = seconds;
    fade->willWait = true;
    return fade;
}

// After 0.5 s the list must still be waiting on the one-second fade; after 1.2 s it must have
// ended, with two frames to spare.
TEST_F(MainCameraFadeTest, ActionFadeWaitsForTheFadeAndSkippingCoversAtOnce) {
    auto* list = Engine::World::Instance().CreateObject("FadeList")->AddComponent<Tavo::Cutscene>();
    list->actions = {FadeOutForTest(1.0f)};
    list->Interact();
    RunFrames(5, 0.1);
    EXPECT_TRUE(list->AreActionsRunning());
    RunFrames(7, 0.1);
    EXPECT_FALSE(list->AreActionsRunning());
    EXPECT_FLOAT_EQ(Main().GetFadeAlpha(), 1.0f);

    // The screen is cleared first, so the black found afterwards can come only from Skip. The
    // skipped action is a new one that was never run, which shows that Skip does not depend on an
    // earlier start.
    Main().FadeIn(0.0f);
    FadeOutForTest(1.0f)->Skip();
    EXPECT_FLOAT_EQ(Main().GetFadeAlpha(), 1.0f) << "skipping makes the screen black at once";
}

}  // namespace
}  // namespace TavoTest
