// Mixer assets: group gains down the tree, named parameters in decibels, and snapshot
// transitions (single and weighted) over time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioDecibels.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/ScopedLogCapture.h"

namespace Engine {
namespace {

// The tests address groups by their index in this list: 0 Master, 1 Music, 2 SFX, 3 Footsteps.
// Reordering the groups breaks them.
class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer.SetResourceName("Audio/Mixer");
        mixer.groups = {{"Master", "", 0},
                        {"Music", "Master", -6.0206f},
                        {"SFX", "Master", 0},
                        {"Footsteps", "SFX", -20}};
        mixer.parameters = {{"musicVolume", "Music"}, {"sfxVolume", "SFX"}, {"broken", "Nowhere"}};
        // Quiet lists Music alone, 20 dB below its authored -6.0206, and leaves SFX to its
        // authored volume.
        mixer.snapshots = {{"Quiet", {{"Music", -26.0206f}}}, {"Loud", {{"Music", 0}, {"SFX", 6.0206f}}}};
    }
    AudioMixer mixer;
};

TEST_F(AudioMixerTest, AGroupsGainIsTheProductDownTheTree) {
    EXPECT_EQ(mixer.FindGroup(""), 0);
    EXPECT_EQ(mixer.FindGroup("Footsteps"), 3);
    EXPECT_EQ(mixer.FindGroup("Speech"), -1);
    EXPECT_NEAR(mixer.GroupGain(1), 0.5f, 1e-5f);
    // Footsteps 0.1 * SFX 1 * Master 1.
    EXPECT_NEAR(mixer.GroupGain(3), 0.1f, 1e-5f);
    mixer.groups[0].volume = kSilenceDecibels;
    // The fixture's mixer has already answered gain queries, so the edited groups go to one that
    // has not.
    AudioMixer silent;
    silent.groups = mixer.groups;
    EXPECT_EQ(silent.GroupGain(3), 0.0f);
}

TEST_F(AudioMixerTest, ParametersSetTheirGroupInDecibelsUntilCleared) {
    EXPECT_TRUE(mixer.SetFloat("musicVolume", VolumeToDecibels(0.25f)));
    EXPECT_NEAR(mixer.GroupGain(1), 0.25f, 1e-5f);
    float value = 0;
    EXPECT_TRUE(mixer.GetFloat("musicVolume", value));
    // 20 * log10(0.25) = -12.041.
    EXPECT_NEAR(value, -12.041f, 1e-3f);
    EXPECT_TRUE(mixer.SetFloat("sfxVolume", VolumeToDecibels(0)));  // an option volume of 0: -80 dB
    EXPECT_TRUE(mixer.GetFloat("sfxVolume", value));
    EXPECT_EQ(value, -80.0f);
    // Footsteps sits below SFX, so a silent parent makes its product exactly 0 whatever its own
    // volume.
    EXPECT_EQ(mixer.GroupGain(3), 0.0f);
    // Values above +20 dB are stored clamped, and GetFloat returns the clamped value.
    EXPECT_TRUE(mixer.SetFloat("sfxVolume", 500));
    EXPECT_TRUE(mixer.GetFloat("sfxVolume", value));
    EXPECT_EQ(value, 20.0f);
    // A set parameter wins over snapshots until it is cleared.
    mixer.TransitionTo("Loud", 0);
    EXPECT_NEAR(mixer.GroupGain(1), 0.25f, 1e-5f);
    EXPECT_TRUE(mixer.ClearFloat("musicVolume"));
    // Clearing uncovers the Loud snapshot's 0 dB for Music, not the authored -6.0206.
    EXPECT_NEAR(mixer.GroupGain(1), 1.0f, 1e-5f);

    EXPECT_FALSE(mixer.SetFloat("speechVolume", 0));
    EXPECT_FALSE(mixer.GetFloat("speechVolume", value));
    ScopedLogCapture log;
    EXPECT_FALSE(mixer.SetFloat("broken", 0));
    EXPECT_TRUE(log.Contains("'Nowhere', which does not exist"));
}

TEST_F(AudioMixerTest, SnapshotTransitionsMoveInDecibelsOverTime) {
    ASSERT_TRUE(mixer.TransitionTo("Quiet", 2));
    mixer.AdvanceTime(1);
    // Halfway from -6.0206 to -26.0206. Blending gains instead (0.5 to 0.05) would give 0.275,
    // about -11.2 dB.
    EXPECT_NEAR(mixer.GroupDecibels(1), -16.0206f, 1e-3f);
    EXPECT_NEAR(mixer.GroupDecibels(2), 0.0f, 1e-5f);  // not listed: keeps its authored volume
    // Running past the 2 seconds holds the target and does not overshoot.
    mixer.AdvanceTime(5);
    EXPECT_NEAR(mixer.GroupDecibels(1), -26.0206f, 1e-3f);

    // Weighted: 3 parts Loud, 1 part Quiet; an unknown snapshot and a zero weight are left out.
    ASSERT_TRUE(mixer.TransitionTo({{"Loud", 3}, {"Quiet", 1}, {"Missing", 5}, {"Loud", 0}}, 0));
    // (3 * 0 + 1 * -26.0206) / 4.
    EXPECT_NEAR(mixer.GroupDecibels(1), -6.50515f, 1e-3f);
    // (3 * 6.0206 + 1 * 0) / 4: Quiet does not list SFX, so its part is the authored 0 dB.
    EXPECT_NEAR(mixer.GroupDecibels(2), 4.51545f, 1e-3f);
    EXPECT_FALSE(mixer.TransitionTo("Missing", 1));
    // With no weight left there is nothing to blend, so the call is refused.
    EXPECT_FALSE(mixer.TransitionTo({{"Quiet", 0}}, 1));
}

TEST(AudioMixerGroups, AnUnknownParentHangsFromTheMasterWithAWarning) {
    ScopedLogCapture log;
    AudioMixer mixer;
    mixer.SetResourceName("Audio/Odd");
    mixer.groups = {{"Master", "", -6.0206f}, {"Voice", "Later", 0}, {"Later", "Master", -20}};
    // Master's 0.5 alone. Had Later's -20 dB counted as well, the result would be 0.05.
    EXPECT_NEAR(mixer.GroupGain(1), 0.5f, 1e-5f);
    EXPECT_TRUE(log.Contains("'Voice' names the parent 'Later', which is not an earlier group"));
    AudioMixer empty;
    // A mixer without groups still answers for the master, at full gain.
    EXPECT_EQ(empty.FindGroup("Master"), 0);
    EXPECT_EQ(empty.GroupGain(0), 1.0f);
}

}  // namespace
}  // namespace Engine
