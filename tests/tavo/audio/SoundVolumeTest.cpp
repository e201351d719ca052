// The volume model: option volumes by type and control mode, ducking while speech plays, the
// decibel scale of mixer parameters, and fades and glides on a channel at fixed frames.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tavo/audio/SoundVolumes.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tests/tavo/audio/SoundTestSupport.h"

namespace TavoTest {
namespace {

using Tavo::SoundType;
using Tavo::SoundVolumes;
using Tavo::VolumeControl;

// One row of the volume table: the inputs that vary between cases and the volume expected from
// them.
struct VolumeCase {
    SoundType type;
    VolumeControl control;
    bool speechPlays;
    float relative;
    float expected;
};

// The target is option × clamped relative volume × (1 - ducking), where ducking counts only while
// speech plays and only for music and sfx. Ducked sfx give 0.8 × (1 - 0.25) = 0.6 and ducked music
// 0.5 × (1 - 0.5) = 0.25. Under MixerGroups the option factor drops out but ducking stays, so
// music gives 1 × 0.5 = 0.5.
TEST(SoundVolumeModelTest, OptionVolumesAndDuckingGiveTheTargetVolume) {
    // Options: music 0.5, sfx 0.8, speech 0.25; ducking: music 0.5, sfx 0.25.
    const VolumeCase cases[] = {
        {SoundType::Music, VolumeControl::Sources, false, 1.0f, 0.5f},
        {SoundType::Music, VolumeControl::Sources, true, 1.0f, 0.25f},
        {SoundType::SFX, VolumeControl::Sources, false, 0.5f, 0.4f},
        {SoundType::SFX, VolumeControl::Sources, true, 1.0f, 0.6f},
        {SoundType::Speech, VolumeControl::Sources, true, 1.0f, 0.25f},  // speech is never ducked
        {SoundType::Other, VolumeControl::Sources, true, 0.5f, 0.5f},
        {SoundType::Music, VolumeControl::MixerGroups, false, 1.0f, 1.0f},  // the mixer applies it
        {SoundType::Music, VolumeControl::MixerGroups, true, 1.0f, 0.5f},
        {SoundType::SFX, VolumeControl::Sources, false, 2.0f, 0.8f},  // relative volume clamped to 1
    };
    for (const VolumeCase& c : cases) {
        // The state is static, so each row starts from the defaults and sets all it depends on.
        SoundVolumes::Reset();
        Tavo::SoundVolumeState& state = SoundVolumes::State();
        state.musicVolume = 0.5f;
        state.sfxVolume = 0.8f;
        state.speechVolume = 0.25f;
        state.musicDucking = 0.5f;
        state.sfxDucking = 0.25f;
        state.volumeControl = c.control;
        state.speechAudioPlaying = c.speechPlays;
        EXPECT_NEAR(SoundVolumes::MaxVolume(c.type, c.relative, 1.0f), c.expected, 1e-5f)
            << "type " << static_cast<int>(c.type) << " control " << static_cast<int>(c.control) << " speech "
            << c.speechPlays;
    }
    SoundVolumes::Reset();
}

TEST(SoundVolumeModelTest, BadVolumesAreClampedAndZeroIsTheDecibelFloor) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The second argument is the fallback for NaN, which compares false with both bounds and so
    // needs its own case.
    EXPECT_EQ(SoundVolumes::Clamp(nan, 0.6f), 0.6f);
    EXPECT_EQ(SoundVolumes::Clamp(-1.0f), 0.0f);
    EXPECT_EQ(SoundVolumes::Clamp(3.0f), 1.0f);
    // log10(0) is minus infinity, so silence is mapped to a finite floor of -80 dB, and NaN is
    // treated as silence too.
    EXPECT_EQ(SoundVolumes::Decibels(0.0f), -80.0f);
    EXPECT_EQ(SoundVolumes::Decibels(nan), -80.0f);
    EXPECT_NEAR(SoundVolumes::Decibels(0.5f), 20.0f * std::log10(0.5f), 1e-4f);
    EXPECT_NEAR(SoundVolumes::Decibels(1.0f), 0.0f, 1e-6f);
    SoundVolumes::Reset();
    SoundVolumes::State().musicVolume = nan;  // a broken option reads as its default
    EXPECT_NEAR(SoundVolumes::OptionVolume(SoundType::Music), 0.6f, 1e-6f);
    SoundVolumes::Reset();
}

TEST(SoundVolumeModelTest, MixerGroupsSetTheNamedParameterInDecibels) {
    Engine::AudioMixer mixer;
    mixer.groups = {{"Master", "", 0}, {"Music", "Master", 0}};
    // The parameter name is tied to the Music group; SetMixerVolume finds its target by this name.
    mixer.parameters = {{"musicVolume", "Music"}};
    SoundVolumes::Reset();
    EXPECT_FALSE(SoundVolumes::SetMixerVolume(&mixer, "musicVolume", 0.5f));  // Sources: not the mixer's job
    SoundVolumes::State().volumeControl = VolumeControl::MixerGroups;
    // Starts at a value no check expects, so a GetFloat that wrote nothing would show.
    float decibels = 1;
    ASSERT_TRUE(SoundVolumes::SetMixerVolume(&mixer, "musicVolume", 0.0f));
    ASSERT_TRUE(mixer.GetFloat("musicVolume", decibels));
    EXPECT_EQ(decibels, -80.0f);
    ASSERT_TRUE(SoundVolumes::SetMixerVolume(&mixer, "musicVolume", 0.5f));
    ASSERT_TRUE(mixer.GetFloat("musicVolume", decibels));
    EXPECT_NEAR(decibels, -6.0206f, 1e-3f);
    // The mixer has no parameter of this name, so the call reports failure even in MixerGroups
    // mode.
    EXPECT_FALSE(SoundVolumes::SetMixerVolume(&mixer, "sfxVolume", 0.5f));
    SoundVolumes::Reset();
}

class SoundFadeTest : public SoundFixture {};

TEST_F(SoundFadeTest, FadeInAndOutFollowTheFramesAndAZeroFadeIsInstant) {
    Engine::AudioClip* hum = MakeClip(10.0, "Hum");
    Tavo::Sound* sound = MakeSound("Hum", SoundType::Other, hum);
    Engine::AudioChannel* channel = sound->Channel();
    sound->FadeIn(1.0f, true, 0);
    // The volume is already 0 before any frame runs, so the sound does not start with a burst at
    // full level.
    EXPECT_EQ(channel->volume, 0.0f);
    EXPECT_TRUE(sound->IsFading());
    RunFrames(30);
    // About half of the one-second fade has passed. One frame moves the volume by about 1/60, so
    // the tolerance allows for being nearly two frames off.
    EXPECT_NEAR(channel->volume, 0.5f, 0.03f);
    RunFrames(40);
    EXPECT_FALSE(sound->IsFading());
    EXPECT_NEAR(channel->volume, 1.0f, 1e-5f);

    sound->FadeOut(0.5f);
    EXPECT_TRUE(sound->IsFadingOut());
    RunFrames(15);
    // 15 frames are half of the 0.5 s fade; each frame now moves the volume by about 1/30, hence
    // the wider tolerance.
    EXPECT_NEAR(channel->volume, 0.5f, 0.05f);
    RunFrames(20);
    // Reaching the end of a fade-out stops the sound as well as silencing it.
    EXPECT_FALSE(sound->IsPlaying());

    sound->FadeIn(0.0f, false, 0);  // no division by a zero length: plays at once
    EXPECT_TRUE(sound->IsPlaying());
    // Playing is immediate, but the volume is read only after a frame has updated it.
    Frame();
    EXPECT_NEAR(channel->volume, 1.0f, 1e-5f);
    // A zero-length fade-out stops the sound inside the call, with no frame needed.
    sound->FadeOut(0.0f);
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(SoundFadeTest, RelativeVolumeGlidesAndOtherMusicEndsWhenAskedTo) {
    Engine::AudioClip* hum = MakeClip(10.0, "Hum");
    Tavo::Sound* sound = MakeSound("Hum", SoundType::Other, hum);
    sound->Play(true);
    sound->ChangeRelativeVolume(0.0f, 1.0f);
    // The glide runs from 1 to 0 over one second, so 30 frames reach about the middle and the 35
    // that follow pass the end, where the value is exactly 0.
    RunFrames(30);
    EXPECT_NEAR(sound->relativeVolume, 0.5f, 0.03f);
    RunFrames(35);
    EXPECT_EQ(sound->relativeVolume, 0.0f);
    // NaN falls back to full volume, not silence, and a zero glide time applies it at once.
    sound->ChangeRelativeVolume(std::numeric_limits<float>::quiet_NaN(), 0.0f);
    EXPECT_EQ(sound->relativeVolume, 1.0f);

    Tavo::Sound* tune = MakeSound("Tune", SoundType::Music, hum);
    tune->Play(true);
    // The second argument names the one sound to leave alone, so a tune can end the others of its
    // type without ending itself.
    tune->EndOld(SoundType::Music, tune);  // spared
    EXPECT_FALSE(tune->IsFadingOut());
    tune->EndOld(SoundType::Music, nullptr);
    EXPECT_TRUE(tune->IsFadingOut());
    // EndOld fades instead of cutting, so the tune is still fading at first and is gone some
    // frames later.
    RunFrames(10);
    EXPECT_FALSE(tune->IsPlaying());
}

TEST_F(SoundFadeTest, APausedGameHoldsSoundsUnlessTheyPlayWhilePaused) {
    Engine::AudioClip* hum = MakeClip(10.0, "Hum");
    Tavo::Sound* held = MakeSound("Held", SoundType::SFX, hum);
    Tavo::Sound* onward = MakeSound("Onward", SoundType::SFX, hum);
    onward->playWhilePaused = true;
    held->Play(true);
    onward->Play(true);
    RunFrames(5);
    Tavo::KickStarter::stateHandler()->SetEnforcePauseMode(true);
    // The pause needs to be in force before the positions are read, or the held sound could still
    // move after heldAt is taken.
    RunFrames(3);
    ASSERT_TRUE(Tavo::KickStarter::stateHandler()->IsPaused());
    const auto heldAt = held->Channel()->GetTimeSamples();
    const auto onwardAt = onward->Channel()->GetTimeSamples();
    RunFrames(10);
    EXPECT_EQ(held->Channel()->GetTimeSamples(), heldAt);
    EXPECT_TRUE(held->IsPlaying());  // a held sound still counts as playing
    EXPECT_GT(onward->Channel()->GetTimeSamples(), onwardAt);
    Tavo::KickStarter::stateHandler()->SetEnforcePauseMode(false);
    RunFrames(5);
    // This asks the channel itself, unlike the Sound::IsPlaying check above, which is true even
    // while the channel is held.
    EXPECT_TRUE(held->Channel()->IsPlaying());
    EXPECT_GT(held->Channel()->GetTimeSamples(), heldAt);
}

}  // namespace
}  // namespace TavoTest
