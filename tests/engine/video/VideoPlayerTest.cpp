// The built-in video player: preparing with a callback, the still for the authored duration,
// time and frames, looping, pausing, stopping, showing on an object or full screen.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {
namespace {

// Drives a VideoPlayer by hand: each Advance is one update of the given seconds, and no world
// update runs. The clip lasts one second at 10 frames a second, so frame n begins at n/10 s. Play
// and Prepare only make a request; the next Advance prepares and starts, and the time of a new
// playback runs from the one after. The player shares its object with a sprite renderer that shows
// a poster, and Shown names the sprite there now, which tells whether the still has taken its
// place.
class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Reset();
        scene = world.CreateScene("Video");
        still = Sprite::Create(nullptr, Rect{0, 0, 4, 4}, {0.5f, 0.5f}, 100, "OpeningStill");
        poster = Sprite::Create(nullptr, Rect{0, 0, 4, 4}, {0.5f, 0.5f}, 100, "Poster");
        movie.SetResourceName("Video/Opening");
        movie.still.Set(still.get());
        movie.duration = 1.0;
        movie.frameRate = 10;
        SceneObject* object = world.CreateObject("Screen", scene);
        screen = object->AddComponent<SpriteRenderer>();
        screen->SetSprite(poster.get());
        player = object->AddComponent<VideoPlayer>();
        player->clip.Set(&movie);
    }
    // The player and the renderer hold pointers to the sprites and the clip, so the world is
    // emptied while those members still exist.
    void TearDown() override { world.Reset(); }

    std::string Shown() const {
        return screen->GetSprite() ? screen->GetSprite()->GetSpriteName() : "(none)";
    }

    World& world = World::Instance();
    Scene* scene = nullptr;
    std::unique_ptr<Sprite> still;
    std::unique_ptr<Sprite> poster;
    VideoClip movie;
    SpriteRenderer* screen = nullptr;
    VideoPlayer* player = nullptr;
};

TEST_F(VideoPlayerTest, PreparedInALaterUpdateThenPlaysForTheAuthoredDuration) {
    int prepared = 0;
    int ends = 0;
    player->LoopPointReached().Subscribe([&] { ++ends; });
    player->Prepare([&] { ++prepared; });
    // Prepare returns before the callback is called; the next update delivers it.
    EXPECT_EQ(prepared, 0);
    EXPECT_FALSE(player->IsPrepared());
    player->Advance(0.1);
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_DOUBLE_EQ(player->Duration(), 1.0);
    EXPECT_EQ(player->FrameCount(), 10);

    player->Play();
    player->Advance(0.1);  // starts here; time runs from the next update
    EXPECT_TRUE(player->IsPlaying());
    for (int i = 0; i < 4; ++i)
        player->Advance(0.1);
    EXPECT_NEAR(player->GetTime(), 0.4, 1e-9);
    EXPECT_EQ(player->GetFrame(), 4);
    // Ten steps of 0.1 summed in doubles give 0.9999999999999999, and the clip still has to end
    // here, with the time at its full duration.
    for (int i = 0; i < 6; ++i)
        player->Advance(0.1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(player->GetTime(), 1.0);
    // At the end the last of the frames 0 to 9 stays current, not frame 10.
    EXPECT_EQ(player->GetFrame(), 9);
    EXPECT_EQ(prepared, 1);
}

TEST_F(VideoPlayerTest, LoopingWrapsAndAnnouncesEachLoopPausingHoldsTheTime) {
    int ends = 0;
    player->LoopPointReached().Subscribe([&] { ++ends; });
    player->isLooping = true;
    player->Play();  // prepares first
    player->Advance(0.1);
    EXPECT_TRUE(player->IsPlaying());
    for (int i = 0; i < 25; ++i)
        player->Advance(0.1);
    // 25 steps are 2.5 s: the end is passed at 1.0 and 2.0, and 0.5 remains.
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(player->GetTime(), 0.5, 1e-6);
    EXPECT_TRUE(player->IsPlaying());
    player->Pause();
    player->Advance(0.3);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_NEAR(player->GetTime(), 0.5, 1e-6);
    // Resuming needs no starting update: the next 0.1 counts at once, from 0.5 to 0.6.
    player->Play();
    player->Advance(0.1);
    EXPECT_NEAR(player->GetTime(), 0.6, 1e-6);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->GetTime(), 0);
}

TEST_F(VideoPlayerTest, OnASceneObjectTheStillReplacesTheSpriteUntilStopped) {
    player->renderMode = VideoRenderMode::SceneObject;
    player->Play();
    EXPECT_EQ(Shown(), "Poster");
    player->Advance(0.1);
    EXPECT_EQ(Shown(), "OpeningStill");
    player->Pause();
    player->Advance(0.1);
    EXPECT_EQ(Shown(), "OpeningStill");
    player->Stop();
    EXPECT_EQ(Shown(), "Poster");
    // Reaching the end gives the sprite back too.
    player->Play();
    // One update to start, ten for the second of play and one to spare.
    for (int i = 0; i < 12; ++i)
        player->Advance(0.1);
    EXPECT_EQ(Shown(), "Poster");
}

TEST_F(VideoPlayerTest, FullScreenDrawsInTheImmediatePassOnlyWhilePlaying) {
    Screen::SetSize(320, 180);
    RenderSystem render;
    RenderSystem::SetCurrent(&render);
    render.RunImmediatePass(world);
    EXPECT_EQ(render.GetDrawList().ImmediateItemCount(), 0u);
    player->Play();
    player->Advance(0.1);
    render.RunImmediatePass(world);
    // The count is that of the latest pass: it goes from 0 to 1 and back to 0 without a reset in
    // between.
    EXPECT_EQ(render.GetDrawList().ImmediateItemCount(), 1u);
    EXPECT_EQ(Shown(), "Poster");  // full screen leaves the object's sprite alone
    player->Stop();
    render.RunImmediatePass(world);
    EXPECT_EQ(render.GetDrawList().ImmediateItemCount(), 0u);
    // The current render system is a local of this test, so it is cleared before it is destroyed.
    RenderSystem::SetCurrent(nullptr);
    Screen::Reset();
}

TEST_F(VideoPlayerTest, AZeroLengthClipEndsAtOnceEvenWhenLoopingAndNoClipIsReported) {
    int ends = 0;
    player->LoopPointReached().Subscribe([&] { ++ends; });
    // With no length, wrapping would never get past the end, so looping is given up: one update
    // starts the clip and the next ends it.
    movie.duration = 0;
    player->isLooping = true;
    player->Play();
    player->Advance(0.1);
    player->Advance(0.1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->GetFrame(), 0);

    ScopedLogCapture log;
    player->clip.Set(nullptr);
    player->Prepare([] { ADD_FAILURE() << "nothing to prepare"; });
    player->Play();
    // Gives a postponed callback its chance to run; two requests without a clip make two warnings.
    player->Advance(0.1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no video clip"), 2);
}

}  // namespace
}  // namespace Engine
