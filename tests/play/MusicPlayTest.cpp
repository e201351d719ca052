// The sample's music played headless through the music engine: the study plays its theme, the hall
// crossfades to its own track over two seconds (both sound during the crossfade), and back in the
// study the theme returns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/HeadlessServices.h"
#include "engine/audio/AudioChannel.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Screen.h"
#include "tavo/audio/Music.h"
#include "tavo/audio/MusicCrossfade.h"
#include "tavo/kernel/EventManager.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

class MusicPlayTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        GetRuntime().InstallPlatform(headless_);
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Room"));
        // The room saves its case notes and loads them back as it starts; play on past that.
        bool loaded = false;
        struct LoadWatch {
            bool* loaded;
            void Finished() { *loaded = true; }
        } watch{&loaded};
        Tavo::EventManager::OnFinishLoading.Subscribe(&watch, &LoadWatch::Finished);
        for (int frame = 0; frame < 1200 && !loaded; ++frame)
            RunFrames(1);
        Tavo::EventManager::OnFinishLoading.Unsubscribe(&watch, &LoadWatch::Finished);
        ASSERT_TRUE(loaded);
        RunFrames(10);
    }
    void TearDown() override {
        GetRuntime().UninstallPlatform(headless_);
        Engine::Screen::Reset();
    }
    void Tap(Engine::Vector2 point) {
        const std::vector<Engine::InputEvent> down{Engine::InputEvents::TouchDown{0, point}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up{Engine::InputEvents::TouchUp{0, point}};
        GetRuntime().QueueInput(up);
        RunFrames(6);
    }
    bool RunUntil(const std::string& scene) {
        for (int i = 0; i < 300; ++i) {
            const Engine::Scene* active = Engine::World::Instance().GetActiveScene();
            if (active && active->GetName() == scene)
                return true;
            RunFrames(1);
        }
        return false;
    }
    static Tavo::Music* MusicEngine() {
        Engine::SceneObject* object = Engine::World::Instance().FindObject("Music");
        return object ? object->GetComponent<Tavo::Music>() : nullptr;
    }
    static Engine::AudioChannel* Crossfader() {
        Engine::SceneObject* object = Engine::World::Instance().FindObject("Crossfader");
        return object ? object->GetComponent<Engine::AudioChannel>() : nullptr;
    }

    Engine::HeadlessServices headless_{nullptr, {}};
};

TEST_F(MusicPlayTest, TheHallCrossfadesToItsTrackAndTheStudyBringsTheThemeBack) {
    Tavo::Music* music = MusicEngine();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->GetCurrentTrackID(), 0);
    EXPECT_TRUE(music->IsPlaying());

    Tap({1040, 360});  // the door
    ASSERT_TRUE(RunUntil("Hall"));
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

    Tap({160, 80});  // back to the study
    ASSERT_TRUE(RunUntil("Room"));
    RunFrames(20);
    EXPECT_EQ(music->GetCurrentTrackID(), 0);
    EXPECT_TRUE(music->IsPlaying());
}

}  // namespace
