// The player's option volumes reach the sounds (Sources) or the mixer's attenuation parameters
// (MixerGroups), when they change and when the options are loaded.

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "tavo/audio/SoundVolumes.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/save/Options.h"
#include "tavo/speech/Dialog.h"
#include "tavo/speech/SpeechManager.h"
#include "tests/tavo/audio/SoundTestSupport.h"

namespace TavoTest {
namespace {

using Tavo::SoundType;

// Follows a volume from the player's options to a sound by two routes. Under Sources the option is
// multiplied into the sound's own limit; under MixerGroups it becomes a decibel value on the mixer
// and the limit stays at full. Voiced lines then lower the limits for as long as the voice lasts.
// Settings and options are shared beyond a single test, so teardown puts them back.
class OptionVolumesTest : public SoundFixture {
protected:
    void TearDown() override {
        if (Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager()) {
            // The control mode goes back first, so that the volumes set below take the Sources
            // route and not the mixer's.
            settings->volumeControl = Tavo::VolumeControl::Sources;
            settings->musicMixerGroup.Set(nullptr);
            settings->sfxMixerGroup.Set(nullptr);
        }
        if (options) {
            options->SetMusicVolume(0.6f);
            options->SetSFXVolume(0.9f);
        }
        SoundFixture::TearDown();
    }
    // Keeps the pointer as well as returning it, since TearDown restores the volumes only when a
    // test has fetched the options here.
    Tavo::Options* Prefs() {
        options = Tavo::KickStarter::options<Tavo::Options>();
        return options;
    }
    Tavo::Options* options = nullptr;
};

TEST_F(OptionVolumesTest, UnderSourcesEachSoundFollowsTheOptionOfItsType) {
    ASSERT_NE(Prefs(), nullptr);
    Tavo::Sound* music = MakeSound("Tune", SoundType::Music, MakeClip(2.0, "Tune"));
    Tavo::Sound* sfx = MakeSound("Bell", SoundType::SFX, MakeClip(2.0, "Bell"));
    music->relativeVolume = 0.5f;
    options->SetMusicVolume(0.4f);
    options->SetSFXVolume(0.25f);
    // The music's own 0.5 times the option's 0.4 gives 0.2. The bell has no relative volume set by
    // the test and takes the option's 0.25 as it is.
    EXPECT_NEAR(music->maxVolume, 0.2f, 1e-5f);
    EXPECT_NEAR(sfx->maxVolume, 0.25f, 1e-5f);
    music->Play(true);
    Frame();
    EXPECT_NEAR(music->Channel()->volume, 0.2f, 1e-4f);

    // Loading the options again (a profile switch, the next start) applies the stored volumes.
    Tavo::SoundVolumes::Reset();
    // The live volumes have just been reset, so the 0.4 checked next can only come from the stored
    // options.
    options->LoadPrefs();
    EXPECT_NEAR(Tavo::SoundVolumes::State().musicVolume, 0.4f, 1e-5f);
    EXPECT_NEAR(music->maxVolume, 0.2f, 1e-5f);
}

TEST_F(OptionVolumesTest, UnderMixerGroupsTheVolumesSetTheMixerInDecibels) {
    ASSERT_NE(Prefs(), nullptr);
    Engine::AudioMixer mixer;
    mixer.groups = {{"Master", "", 0.0f}, {"Music", "Master", 0.0f}, {"SFX", "Master", 0.0f}};
    mixer.parameters = {{"musicVolume", "Music"}, {"sfxVolume", "SFX"}};
    Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager();
    settings->volumeControl = Tavo::VolumeControl::MixerGroups;
    settings->musicMixerGroup.Set(&mixer);
    settings->sfxMixerGroup.Set(&mixer);
    Tavo::Sound* music = MakeSound("Tune", SoundType::Music, MakeClip(2.0, "Tune"));

    struct MixerCase {
        float option;
        float decibels;
    };
    // The decibels are 20 times the base-10 logarithm of the option: 1.0 gives 0 and 0.5 gives
    // -6.0206. Zero has no logarithm, so -80 stands as the floor.
    for (const MixerCase& c : {MixerCase{1.0f, 0.0f}, MixerCase{0.5f, -6.0206f}, MixerCase{0.0f, -80.0f}}) {
        options->SetMusicVolume(c.option);
        // No case expects 99, so a value left unwritten by the read would fail the comparison.
        float decibels = 99.0f;
        ASSERT_TRUE(mixer.GetFloat("musicVolume", decibels));
        EXPECT_NEAR(decibels, c.decibels, 1e-3f) << c.option;
        EXPECT_NEAR(music->maxVolume, 1.0f, 1e-5f) << "the channel is not scaled as well";
    }
    options->SetSFXVolume(0.25f);
    float sfxDecibels = 0.0f;
    ASSERT_TRUE(mixer.GetFloat("sfxVolume", sfxDecibels));
    EXPECT_NEAR(sfxDecibels, -12.0412f, 1e-3f);
    // The mixer is local to this test, so the settings must let go of it before the body ends;
    // TearDown would come after it is destroyed.
    settings->musicMixerGroup.Set(nullptr);
    settings->sfxMixerGroup.Set(nullptr);
}

}  // namespace
}  // namespace TavoTest

namespace TavoTest {
namespace {

using DuckingTest = OptionVolumesTest;

TEST_F(DuckingTest, AVoicedLineLowersMusicAndSoundEffectsUntilItsVoiceEnds) {
    auto* speech = Tavo::KickStarter::speechManager();
    auto* dialog = Tavo::KickStarter::dialog<Tavo::Dialog>();
    ASSERT_TRUE(speech && dialog);
    speech->musicDucking = 0.5f;
    speech->sfxDucking = 0.25f;
    // Both clips last five seconds, well beyond the checks, so neither sound ends by itself while
    // the line is spoken.
    Tavo::Sound* music = MakeSound("Tune", SoundType::Music, MakeClip(5.0, "Tune"));
    Tavo::Sound* sfx = MakeSound("Rain", SoundType::SFX, MakeClip(5.0, "Rain"));
    music->Play(true);
    sfx->Play(true);
    Frame();
    // These levels are read with the ducking amounts already set but no voice playing, and serve
    // as the baseline for both later checks.
    const float musicBefore = music->maxVolume;
    const float sfxBefore = sfx->maxVolume;

    Engine::SceneObject* speaker = Engine::World::Instance().CreateObject("Speaker");
    speaker->AddComponent<Engine::AudioChannel>()->playOnStart = false;
    ASSERT_NE(dialog->StartDialog(speaker, "はい", true, -1, false, false, MakeClip(0.5, "Voice")), nullptr);
    Frame();
    // The setting is the share taken away, not the share left: 0.5 leaves half of the music, and
    // 0.25 leaves three quarters of the effects.
    EXPECT_NEAR(music->maxVolume, musicBefore * 0.5f, 1e-5f);
    EXPECT_NEAR(sfx->maxVolume, sfxBefore * 0.75f, 1e-5f);
    RunFrames(60);  // the half-second voice is over
    EXPECT_NEAR(music->maxVolume, musicBefore, 1e-5f);
    EXPECT_NEAR(sfx->maxVolume, sfxBefore, 1e-5f);
    // TearDown does not touch the speech manager, so the amounts are cleared here to keep them out
    // of later tests.
    speech->musicDucking = 0.0f;
    speech->sfxDucking = 0.0f;
}

}  // namespace
}  // namespace TavoTest
