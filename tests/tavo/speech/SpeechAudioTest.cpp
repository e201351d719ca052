// The audio side of speech: a voice at volume 0 lowers no other sound, a voiced line silences
// background voices when the settings ask, and typing plays the text-scroll clip on the scene's
// default sound.

#include <gtest/gtest.h>

#include "engine/audio/AudioChannel.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/speech/Dialog.h"
#include "tavo/speech/SpeechManager.h"
#include "tests/tavo/audio/SoundTestSupport.h"

namespace TavoTest {
namespace {

class SpeechAudioTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        dialog = Tavo::KickStarter::dialog<Tavo::Dialog>();
        settings = Tavo::KickStarter::speechManager();
        ASSERT_TRUE(dialog && settings);
        // The first test expects the music at this fraction of its volume while an audible voice
        // plays.
        settings->musicDucking = 0.5f;
    }
    void TearDown() override {
        settings->musicDucking = 0.0f;
        settings->relegateBackgroundSpeechAudio = false;
        settings->textScrollCLip.Set(nullptr);
        SoundFixture::TearDown();
    }
    // Makes an object with an audio channel of its own, the one its voice clip plays on. With
    // playOnStart off the channel sounds only once a line starts it, and `volume` decides whether
    // that voice can be heard.
    Engine::SceneObject* Speaker(const char* name, float volume) {
        Engine::SceneObject* object = Engine::World::Instance().CreateObject(name);
        auto* channel = object->AddComponent<Engine::AudioChannel>();
        channel->playOnStart = false;
        channel->volume = volume;
        return object;
    }

    Tavo::Dialog* dialog = nullptr;
    Tavo::SpeechManager* settings = nullptr;
};

TEST_F(SpeechAudioTest, OnlyAnAudibleVoiceDucksAndAVoicedLineSilencesBackgroundVoices) {
    Tavo::Sound* music = MakeSound("Tune", Tavo::SoundType::Music, MakeClip(5.0, "Tune"));
    music->Play(true);
    Frame();
    // The baseline is read after a frame with the music playing and no speech, so the later checks
    // are relative to it and not to a fixed volume.
    const float before = music->maxVolume;

    Tavo::Speech* muted = dialog->StartDialog(Speaker("Muted", 0.0f), "はい", true, -1, false, false,
                                              MakeClip(2.0, "MutedVoice"));
    ASSERT_NE(muted, nullptr);
    Frame();
    // Shows that the voice really runs, so the unchanged music volume comes from the channel's
    // volume of 0 and not from a clip that never started.
    EXPECT_TRUE(muted->IsPlayingAudio());
    EXPECT_NEAR(music->maxVolume, before, 1e-5f);

    Tavo::Speech* background = dialog->StartDialog(Speaker("Crowd", 1.0f), "ざわざわ", true, -1, false, false,
                                                   MakeClip(2.0, "CrowdVoice"));
    Frame();
    // Both voices run now and the audible one is enough: with musicDucking at 0.5, a baseline of
    // 0.8 would drop to 0.4.
    EXPECT_NEAR(music->maxVolume, before * 0.5f, 1e-5f);

    // Relegation off: a new voiced line leaves the background voice alone.
    Tavo::Speech* first = dialog->StartDialog(Speaker("Maid", 1.0f), "いいえ", false, -1, false, false,
                                              MakeClip(0.5, "MaidVoice"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(background->hasAudio);
    settings->relegateBackgroundSpeechAudio = true;
    Tavo::Speech* second = dialog->StartDialog(Speaker("Butler", 1.0f), "はい", false, -1, false, false,
                                               MakeClip(0.5, "ButlerVoice"));
    ASSERT_NE(second, nullptr);
    // No frame has run since the setting changed, so the voices are cut inside StartDialog itself.
    EXPECT_FALSE(background->hasAudio);
    EXPECT_FALSE(muted->hasAudio);
    EXPECT_TRUE(background->isAlive);  // its subtitle goes on
    EXPECT_TRUE(first->hasAudio);      // a blocking line keeps its voice
}

TEST_F(SpeechAudioTest, TypingPlaysTheScrollClipOnTheDefaultSoundAndWarnsOnceWithoutOne) {
    Engine::AudioClip* tick = MakeClip(1.0, "Tick");
    settings->textScrollCLip.Set(tick);
    settings->scrollSubtitles = true;
    // A speed of 60 types 30 characters a second, so at 60 frames a second one character appears
    // every two frames.
    settings->textScrollSpeed = 60.0f;
    Engine::SceneObject* narrator = Speaker("Typist", 1.0f);
    {
        Engine::ScopedLogCapture log;
        ASSERT_NE(dialog->StartDialog(narrator, "あいうえお", true, -1), nullptr);
        RunFrames(6);
        // Six frames type three characters, yet the missing default sound is reported a single
        // time.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                            "Cannot play text scroll audio clip as no 'Default sound' has been defined"),
                  1);
    }
    Tavo::SceneSettings* scene = Tavo::KickStarter::sceneSettings();
    ASSERT_NE(scene, nullptr);
    Engine::SceneObject* defaultSound = Engine::World::Instance().CreateObject("DefaultSound");
    auto* channel = defaultSound->AddComponent<Engine::AudioChannel>();
    channel->playOnStart = false;
    scene->defaultSound = defaultSound;
    ASSERT_NE(dialog->StartDialog(narrator, "かきくけこ", true, -1), nullptr);
    // Starting a line is silent; the clip begins once frames have typed a character.
    EXPECT_FALSE(channel->IsPlaying());
    RunFrames(3);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->GetClip(), tick);

    // A voiced line is not typed with the clip.
    dialog->KillDialog(true, false);
    RunFrames(2);
    // The tick clip lasts 1 s and only five frames have passed since its line began, so it would
    // still sound and spoil the last check.
    channel->Stop();
    Engine::SceneObject* voiced = Speaker("Voiced", 1.0f);
    ASSERT_NE(dialog->StartDialog(voiced, "さしすせそ", true, -1, false, false, MakeClip(2.0, "Voice")),
              nullptr);
    // Enough time for two characters; three frames were enough to start the clip for the unvoiced
    // line.
    RunFrames(4);
    EXPECT_FALSE(channel->IsPlaying());
}

}  // namespace
}  // namespace TavoTest
