// The timeline's camera and fade tracks: a lone clip blending in, two overlapping clips mixed by
// their weights, a clip too faint to count, the switch events, and the release when it stops.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineDirector.h"
#include "tavo/camera/MainCameraTrack.h"
#include "tavo/kernel/EventManager.h"
#include "tests/tavo/camera/CameraFixture.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {
namespace {

// The camera is named by its constant ID, so it must be one that MakeCamera was given. Times are
// in seconds on the timeline, and the caller moves the finished shot into a track's clips.
std::unique_ptr<Tavo::MainCameraShot> ShotForTimelineTest(int camera, double start, double duration,
                                                          double easeIn, double easeOut, float shake = 0.0f) {
    auto shot = std::make_unique<Tavo::MainCameraShot>();
    shot->gameCamera = camera;
    shot->start = start;
    shot->duration = duration;
    shot->easeIn = easeIn;
    shot->easeOut = easeOut;
    shot->shakeIntensity = shake;
    return shot;
}

class CameraTimelineTest : public CameraFixture {
protected:
    // The base SetUp goes first because it loads the scene and finds the main camera. Own, at -4
    // and without an ID, is the view the timeline takes over from and returns to; the closing
    // frame lets the main camera show it before a test starts.
    void SetUp() override {
        CameraFixture::SetUp();
        own_ = &MakeCamera("Own", -4.0f);
        MakeCamera("A", 0.0f, 0.0f, 501);
        MakeCamera("B", 10.0f, 0.0f, 502);
        Main().SetGameCamera(own_);
        Step();
    }
    // The director gets a plain pointer, so asset_ has to keep the timeline alive while it plays.
    // Call this once per test: a second call would destroy the asset the first director was given.
    Engine::TimelineDirector& Director(std::unique_ptr<Engine::TimelineTrack> track) {
        asset_ = std::make_unique<Engine::TimelineAsset>();
        asset_->tracks.push_back(std::move(track));
        auto* director =
            Engine::World::Instance().CreateObject("Cutscene")->AddComponent<Engine::TimelineDirector>();
        director->SetTimeline(asset_.get());
        return *director;
    }
    Tavo::GameCamera2D* own_ = nullptr;
    std::unique_ptr<Engine::TimelineAsset> asset_;
};

// At 1.7 s the first clip has 0.3 s left of its one-second ease-out and the second is 0.7 s into
// its one-second ease-in. The mixed x is 0.3 * 0 + 0.7 * 10 = 7, with nothing of the own camera at
// -4 in it.
TEST_F(CameraTimelineTest, TwoOverlappingClipsMixByTheirWeights) {
    auto track = std::make_unique<Tavo::MainCameraTrack>();
    track->clips.push_back(ShotForTimelineTest(501, 0.0, 2.0, 0.0, 1.0));  // weight 0.3 at 1.7 s
    track->clips.push_back(ShotForTimelineTest(502, 1.0, 2.0, 1.0, 0.0));  // weight 0.7 at 1.7 s
    Engine::TimelineDirector& director = Director(std::move(track));
    director.Play();
    director.Advance(1.7);
    EXPECT_TRUE(Main().timelineOverride);
    EXPECT_NEAR(MainX(), 7.0f, 1e-3f) << "0.3 of A at 0 and 0.7 of B at 10";
    // An ordinary frame also updates the main camera, which must not drop the override while the
    // timeline is still playing.
    Step();
    EXPECT_TRUE(Main().timelineOverride) << "the main camera's own view stays overridden";
}

// With an ease-in of 2 s the weight is time / 2. The advances add up: at 1.0 s it is 0.5, giving
// -4 + 0.5 * 14 = 3, and at 2.5 s the ease-in is over, so B is shown in full.
TEST_F(CameraTimelineTest, ALoneClipBlendsInFromTheCurrentViewAndAFaintOneDoesNotCount) {
    auto track = std::make_unique<Tavo::MainCameraTrack>();
    track->clips.push_back(ShotForTimelineTest(502, 0.0, 4.0, 2.0, 0.0));
    Engine::TimelineDirector& director = Director(std::move(track));
    director.Play();
    director.Advance(0.0001);  // weight 0.00005
    EXPECT_FALSE(Main().timelineOverride);
    director.Advance(0.9999);  // weight 0.5
    EXPECT_NEAR(MainX(), 3.0f, 1e-3f) << "half-way from the own camera at -4 to B at 10";
    director.Advance(1.5);
    EXPECT_NEAR(MainX(), 10.0f, 1e-3f);
}

// The advances stop at 0.5 s, 1.7 s and 2.7 s. At 1.7 s A weighs 0.3 / 0.5 = 0.6 and B 0.2 / 0.5 =
// 0.4; at 2.7 s A has ended and B, which runs until 3.5 s, is 0.2 s into its one-second ease-out.
TEST_F(CameraTimelineTest, SwitchEventsAndTheReleaseWhenTheTimelineStops) {
    auto track = std::make_unique<Tavo::MainCameraTrack>();
    track->callCustomEvents = true;
    track->clips.push_back(ShotForTimelineTest(501, 0.0, 2.0, 0.0, 0.5, 5.0f));
    track->clips.push_back(ShotForTimelineTest(502, 1.5, 2.0, 0.5, 1.0));
    Engine::TimelineDirector& director = Director(std::move(track));
    EventRecorder recorder;
    // Recording starts after SetUp has attached Own, so that switch is not among the calls counted
    // below.
    recorder.Record(Tavo::EventManager::OnSwitchCamera);
    director.Play();
    director.Advance(0.5);
    EXPECT_GT(Main().shakeIntensity, 0.0f) << "the clip's shake";
    director.Advance(1.2);  // both clips
    director.Advance(1.0);  // B alone, leaving
    // Entering A, then crossing to B; the event hub raises no switch to no camera, so B's leaving
    // is not announced.
    ASSERT_EQ(recorder.Calls().size(), 2u);
    EXPECT_EQ(recorder.Calls()[0].args[0], "null");
    // The first two arguments are the camera left and the camera entered. Entering A comes from no
    // clip, hence "null", and the second switch must leave the camera the first one entered.
    EXPECT_EQ(recorder.Calls()[1].args[0], recorder.Calls()[0].args[1]);

    // Stopping clears the override and the clip's shake at once. The position is read after
    // another frame, in which the main camera follows its attached game camera again.
    director.Stop();
    EXPECT_FALSE(Main().timelineOverride);
    EXPECT_FLOAT_EQ(Main().shakeIntensity, 0.0f);
    Step();
    EXPECT_NEAR(MainX(), -4.0f, 1e-3f) << "the own game camera takes over again";
}

// A quarter of a second into the one-second ease-in gives a weight of 0.25. The texture is
// compared by address, so the main camera has to be handed the clip's own texture, and black must
// outlive the playback.
TEST_F(CameraTimelineTest, TheFadeTrackDrawsItsTextureAtTheClipsWeight) {
    Engine::Texture black(1, 1, Engine::Color::Black());
    auto track = std::make_unique<Tavo::CameraFadeTrack>();
    auto shot = std::make_unique<Tavo::CameraFadeShot>();
    shot->duration = 2.0;
    shot->easeIn = 1.0;
    shot->overlayTexture.Set(&black);
    track->clips.push_back(std::move(shot));
    Engine::TimelineDirector& director = Director(std::move(track));
    director.Play();
    director.Advance(0.25);
    EXPECT_TRUE(Main().timelineFadeOverride);
    EXPECT_NEAR(Main().timelineFadeWeight, 0.25f, 1e-4f);
    EXPECT_EQ(Main().timelineFadeTexture, &black);
    director.Stop();
    EXPECT_FALSE(Main().timelineFadeOverride);
}

}  // namespace
}  // namespace TavoTest
