// The sample's music played headless through the music engine: the study plays its theme, the hall
// crossfades to its own track over two seconds (both sound during the crossfade), and back in the
// study the theme returns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "tavo/audio/Music.h"
#include "tavo/audio/MusicCrossfade.h"
#include "tavo/kernel/EventManager.h"
#include "tests/play/SamplePlayFixture.h"

namespace {

class MusicPlayTest : public TavoTest::SamplePlayFixture {
protected:
    void SetUp() override {
        SamplePlayFixture::SetUp();
        ASSERT_TRUE(OpenSampleScene("Room"));
        // The room saves its case notes and loads them back as it starts; play on past that.
        ASSERT_TRUE(PlayPastTheOpeningLoad());
        RunFrames(10);
    }
    static Tavo::Music* MusicEngine() {
        Engine::SceneObject* object = Engine::World::Instance().FindObject("Music");
        return object ? object->GetComponent<Tavo::Music>() : nullptr;
    }
    static Engine::AudioChannel* Crossfader() {
        Engine::SceneObject* object = Engine::World::Instance().FindObject("Crossfader");
        return object ? object->GetComponent<Engine::AudioChannel>() : nullptr;
    }
};

TEST_F(MusicPlayTest, TheHallCrossfadesToItsTrackAndTheStudyBringsTheThemeBack) {
    Tavo::Music* music = MusicEngine();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->GetCurrentTrackID(), 0);
    EXPECT_TRUE(music->IsPlaying());

    Tap({1040, 360}, 5);  // the door
    ASSERT_TRUE(RunUntilScene("Hall"));
    RunFrames(30);                    // half a second into the crossfade
    ASSERT_EQ(MusicEngine(), music);  // the engine survives the scene change
    EXPECT_EQ(music->GetCurrentTrackID(), 1);
    EXPECT_TRUE(music->IsPlaying());
    ASSERT_NE(Crossfader(), nullptr);
    EXPECT_TRUE(Crossfader()->IsPlaying());  // the theme is still fading out beside it
    RunFrames(150);
    EXPECT_FALSE(Crossfader()->IsPlaying());
    // The hall's track is authored at 0.8 of the music volume.
    EXPECT_NEAR(music->maxVolume, 0.8f * 0.6f, 1e-4f);
    EXPECT_NEAR(music->Channel()->volume, music->maxVolume, 0.01f);

    Tap({160, 80}, 5);  // back to the study
    ASSERT_TRUE(RunUntilScene("Room"));
    RunFrames(20);
    EXPECT_EQ(music->GetCurrentTrackID(), 0);
    EXPECT_TRUE(music->IsPlaying());
}

}  // namespace
