// The sample played headless from its first scene: once the room is reached its music plays
// through the music engine (silently, through the frame-clock device) and loops, advancing by the
// same number of samples in every run, and the subtitle's typewriter clicks once per character while
// it types. The room saves the case notes and loads them back as it starts; the music resumes
// from the save, so positions are measured once that load is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/audio/AudioChannel.h"
#include "engine/core/World.h"
#include "engine/ui/Typewriter.h"
#include "tavo/audio/Sound.h"
#include "tavo/audio/SoundVolumes.h"
#include "tavo/kernel/EventManager.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

class SampleSoundTest : public TavoTest::FrameworkFixture {
protected:
    // The headless platform brings the pictures' codec, the fonts and the silent sound device.
    ~SampleSoundTest() override { platform_.reset(); }

    // Plays from the first scene on the headless platform at 60 frames per second until the room's
    // music channel exists; the number of frames that took, or -1.
    int PlayUntilTheRoom() {
        platform_.reset();
        if (!OpenContent("../../content/sample"))
            return -1;
        // A small screen: every frame is rasterised, and nothing here looks at it.
        platform_ =
            std::make_unique<Engine::HeadlessPlatform>(GetRuntime(), Engine::HeadlessOptions{128, 72, 60});
        if (!OpenScene())
            return -1;
        for (int frame = 1; frame <= 1200; ++frame) {
            platform_->RunFrame();
            if (Channel("Music"))
                return frame;
        }
        return -1;
    }
    static Engine::AudioChannel* Channel(const char* object) {
        Engine::SceneObject* found = Engine::World::Instance().FindObject(object);
        return found ? found->GetComponent<Engine::AudioChannel>() : nullptr;
    }
    // Plays on until the room's case notes have been saved, scribbled over and loaded back.
    bool SettleAfterTheCaseNotesLoad() {
        bool loaded = false;
        struct LoadWatch {
            bool* loaded;
            void Finished() { *loaded = true; }
        } watch{&loaded};
        Tavo::EventManager::OnFinishLoading.Subscribe(&watch, &LoadWatch::Finished);
        for (int frame = 0; frame < 1200 && !loaded; ++frame)
            platform_->RunFrame();
        Tavo::EventManager::OnFinishLoading.Unsubscribe(&watch, &LoadWatch::Finished);
        platform_->RunFrames(2);
        return loaded;
    }
    // The music's play position after `frames` more frames.
    std::int64_t MusicPositionAfter(int frames) {
        platform_->RunFrames(frames);
        return Channel("Music")->GetTimeSamples();
    }

    void RunFrame() { platform_->RunFrame(); }

private:
    std::unique_ptr<Engine::HeadlessPlatform> platform_;
};

TEST_F(SampleSoundTest, TheRoomsMusicLoopsWithTheSamePositionsInEveryRun) {
    const int arrival = PlayUntilTheRoom();
    ASSERT_GT(arrival, 0);
    ASSERT_TRUE(SettleAfterTheCaseNotesLoad());
    Engine::AudioChannel* music = Channel("Music");
    ASSERT_NE(music->GetClip(), nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->GetClip()->IsStreamed());
    EXPECT_NEAR(music->GetClip()->Length(), 4.0, 1e-9);
    // 22050 Hz music on a 48 kHz output: 367.5 samples per 1/60 s frame; the loop is 88200 samples.
    const auto advance = [](std::int64_t from, std::int64_t to) { return (to - from + 88200) % 88200; };
    const std::int64_t start = music->GetTimeSamples();
    const std::int64_t afterOneSecond = MusicPositionAfter(60);
    EXPECT_NEAR(static_cast<double>(advance(start, afterOneSecond)), 60 * 367.5, 400.0);
    const std::int64_t afterFiveSeconds = MusicPositionAfter(240);  // past the 4 s loop point
    EXPECT_TRUE(Channel("Music")->IsPlaying());
    // Four more seconds are one whole loop: the music is back where it was.
    const std::int64_t looped = advance(afterOneSecond, afterFiveSeconds);
    EXPECT_LE(std::min(looped, 88200 - looped), 1);

    Engine::AudioChannel* typing = Channel("TypingSound");
    ASSERT_NE(typing, nullptr);
    EXPECT_FALSE(typing->IsPlaying());
    ASSERT_NE(typing->GetClip(), nullptr);
    EXPECT_GT(typing->GetClip()->Samples(), 0);
    EXPECT_LT(typing->GetClip()->Length(), 0.1);

    const int secondArrival = PlayUntilTheRoom();
    EXPECT_EQ(secondArrival, arrival);
    ASSERT_TRUE(SettleAfterTheCaseNotesLoad());
    const std::int64_t secondStart = Channel("Music")->GetTimeSamples();
    const std::int64_t secondAfterOneSecond = MusicPositionAfter(60);
    EXPECT_EQ(advance(secondStart, secondAfterOneSecond), advance(start, afterOneSecond));
    EXPECT_EQ(advance(secondAfterOneSecond, MusicPositionAfter(240)),
              advance(afterOneSecond, afterFiveSeconds));
}

TEST_F(SampleSoundTest, TheSubtitleClicksWhileItTypesAndFallsQuietAfter) {
    ASSERT_GT(PlayUntilTheRoom(), 0);
    Engine::SceneObject* line = Engine::World::Instance().FindObject("Line");
    ASSERT_NE(line, nullptr);
    auto* typewriter = line->GetComponent<Engine::Typewriter>();
    ASSERT_NE(typewriter, nullptr);
    int characters = 0;
    typewriter->CharacterVisible().Subscribe([&](char32_t) { ++characters; });
    int framesWithAClick = 0;
    int frames = 0;
    for (; frames < 600 && (typewriter->IsTyping() || frames == 0); ++frames) {
        RunFrame();
        if (GetRuntime().Audio().OneShotsPlaying() > 0)
            ++framesWithAClick;
    }
    ASSERT_FALSE(typewriter->IsTyping());
    EXPECT_GT(characters, 10);
    // A 25 ms click per character at 12 characters a second sounds in at least one frame each.
    EXPECT_GE(framesWithAClick, characters - 1);
    EXPECT_LT(framesWithAClick, frames);
    // The last character's click (25 ms) is over within three frames; then all is quiet.
    for (int i = 0; i < 3; ++i)
        RunFrame();
    for (int i = 0; i < 10; ++i) {
        RunFrame();
        EXPECT_EQ(GetRuntime().Audio().OneShotsPlaying(), 0) << i;
    }
    EXPECT_FALSE(Channel("TypingSound")->IsPlaying());  // one-shots leave the channel's own state alone
}

TEST_F(SampleSoundTest, TheRoomsMusicPlaysThroughASoundAtTheMusicVolume) {
    ASSERT_GT(PlayUntilTheRoom(), 0);
    ASSERT_TRUE(SettleAfterTheCaseNotesLoad());
    Engine::SceneObject* object = Engine::World::Instance().FindObject("Music");
    auto* sound = object->GetComponent<Tavo::Sound>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->soundType, Tavo::SoundType::Music);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_NEAR(Channel("Music")->volume, Tavo::SoundVolumes::OptionVolume(Tavo::SoundType::Music), 1e-4f);
    sound->FadeOut(0.5f);
    for (int i = 0; i < 90; ++i)
        RunFrame();
    EXPECT_FALSE(Channel("Music")->IsPlaying());
}

}  // namespace
