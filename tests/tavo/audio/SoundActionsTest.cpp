// The sound Actions run by hand frame by frame: playing and waiting for the end, fading out and
// stopping children, ignoring a sound that already plays, gliding the volume, and mixer snapshots.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/library/sound/ActionMixerSnapshot.h"
#include "tavo/actions/library/sound/ActionSound.h"
#include "tavo/actions/library/sound/ActionSoundShot.h"
#include "tavo/actions/library/sound/ActionVolume.h"
#include "tavo/audio/SoundVolumes.h"
#include "tests/tavo/audio/SoundTestSupport.h"

namespace TavoTest {
namespace {

class SoundActionsTest : public SoundFixture {};

// A waiting Action is run by hand: the first Run starts the clip and returns defaultPauseTime,
// which asks to be run again, and later Runs poll the sound until it has ended and then return 0.
TEST_F(SoundActionsTest, PlayWaitsForTheEndAndIgnoreIfPlayingEndsAtOnce) {
    Engine::AudioClip* bell = MakeClip(0.25, "Bell");
    Tavo::Sound* sound = MakeSound("Bell", Tavo::SoundType::SFX, nullptr);
    // MakeSound was given no clip, so the bell reaches the channel only through the Action's
    // audioClip.
    Tavo::ActionSound action;
    action.soundObject = &sound->GetSceneObject();
    action.audioClip.Set(bell);
    action.willWait = true;
    action.AssignValues(nullptr);
    EXPECT_EQ(action.Run(), Tavo::Action::defaultPauseTime);
    EXPECT_TRUE(sound->IsPlaying(bell));
    Frame();
    EXPECT_EQ(action.Run(), Tavo::Action::defaultPauseTime);
    // The clip lasts 0.25 s, about 15 frames at the fixture's rate of roughly 60 a second, so 21
    // frames in all are well past its end.
    RunFrames(20);
    EXPECT_EQ(action.Run(), 0.0f);
    EXPECT_FALSE(action.isRunning);

    Tavo::ActionSound again;
    again.soundObject = &sound->GetSceneObject();
    again.ignoreIfPlaying = true;
    again.loop = true;
    again.AssignValues(nullptr);
    sound->Play(true);
    // The position serves as a marker: no frame runs before it is read again, so it can differ
    // from 100 only if the Action restarts the sound.
    sound->Channel()->SetTimeSamples(100);
    EXPECT_EQ(again.Run(), 0.0f);
    EXPECT_FALSE(again.isRunning);
    EXPECT_EQ(sound->Channel()->GetTimeSamples(), 100);  // not restarted
}

TEST_F(SoundActionsTest, FadeOutWaitsItsTimeAndStopReachesTheChildren) {
    Engine::AudioClip* hum = MakeClip(10.0, "Hum");
    Tavo::Sound* parent = MakeSound("Radio", Tavo::SoundType::SFX, hum);
    Tavo::Sound* child = MakeSound("Static", Tavo::SoundType::SFX, hum);
    // affectChildren works through the object hierarchy, so Static has to sit under Radio before
    // the stop Action runs.
    child->GetSceneObject().SetParent(&parent->GetSceneObject());
    parent->Play(true);
    child->Play(true);

    Tavo::ActionSound fade;
    fade.soundObject = &parent->GetSceneObject();
    fade.soundAction = Tavo::SoundAction::FadeOut;
    fade.fadeTime = 0.5f;
    fade.willWait = true;
    fade.AssignValues(nullptr);
    EXPECT_EQ(fade.Run(), 0.5f);
    EXPECT_TRUE(parent->IsFadingOut());
    // No frame ran between the two Runs, so the wait is the returned 0.5 s itself and not a check
    // that the fade is over.
    EXPECT_EQ(fade.Run(), 0.0f);

    // The parent is still in its fade-out here, so it is started afresh to give the stop Action
    // two playing sounds.
    parent->Play(true);
    Tavo::ActionSound stop;
    stop.soundObject = &parent->GetSceneObject();
    stop.soundAction = Tavo::SoundAction::Stop;
    stop.affectChildren = true;
    stop.AssignValues(nullptr);
    EXPECT_EQ(stop.Run(), 0.0f);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());

    Tavo::ActionSound nothing;  // no sound and no clip: ends at once
    nothing.AssignValues(nullptr);
    EXPECT_EQ(nothing.Run(), 0.0f);
}

TEST_F(SoundActionsTest, VolumeGlidesAndWaitsAndMixerSnapshotsNeedAMixer) {
    Tavo::Sound* sound = MakeSound("Radio", Tavo::SoundType::Other, MakeClip(10.0, "Hum"));
    Tavo::ActionVolume volume;
    volume.soundObject = &sound->GetSceneObject();
    volume.newRelativeVolume = 0.2f;
    volume.changeTime = 1.0f;
    volume.willWait = true;
    volume.AssignValues(nullptr);
    EXPECT_EQ(volume.Run(), 1.0f);
    // 70 frames cover the one-second glide with some to spare.
    RunFrames(70);
    EXPECT_NEAR(sound->relativeVolume, 0.2f, 1e-5f);
    EXPECT_EQ(volume.Run(), 0.0f);

    Engine::AudioMixer mixer;
    // GroupDecibels takes an index into this list, so 1 below means Music.
    mixer.groups = {{"Master", "", 0}, {"Music", "Master", 0}};
    mixer.snapshots = {{"Quiet", {{"Music", -20}}}, {"Loud", {{"Music", 0}}}};
    Tavo::ActionMixerSnapshot snapshot;
    Engine::ScopedLogCapture log;
    snapshot.snapshot = "Quiet";
    EXPECT_EQ(snapshot.Run(), 0.0f);
    EXPECT_TRUE(log.Contains("No valid Audio Mixer snapshot is assigned"));
    snapshot.audioMixer.Set(&mixer);
    // A change time of zero applies the snapshot within Run, so the level can be read with no
    // frame in between.
    snapshot.changeTime = 0.0f;
    snapshot.Run();
    EXPECT_NEAR(mixer.GroupDecibels(1), -20.0f, 1e-4f);
    // With more than one snapshot the weighted snapshotMixes are used: equal weights on -20 and 0
    // dB give (-20 + 0) / 2 = -10 dB.
    snapshot.numSnapshots = 2;
    snapshot.snapshotMixes = {{"Quiet", 1.0f}, {"Loud", 1.0f}};
    snapshot.Run();
    EXPECT_NEAR(mixer.GroupDecibels(1), -10.0f, 1e-4f);
}

TEST_F(SoundActionsTest, AOneShotPlaysAtTheSfxVolumeAndItsObjectGoesAfterTheClip) {
    Tavo::SoundVolumes::State().sfxVolume = 0.5f;
    Tavo::ActionSoundShot shot;
    shot.audioClip.Set(MakeClip(0.25, "Knock"));
    shot.willWait = true;
    shot.AssignValues(nullptr);
    // The returned wait is the clip's own length.
    EXPECT_FLOAT_EQ(shot.Run(), 0.25f);
    Engine::SceneObject* object = shot.ShotObject();
    ASSERT_NE(object, nullptr);
    auto* channel = object->GetComponent<Engine::AudioChannel>();
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_FLOAT_EQ(channel->volume, 0.5f);
    // The Action is finished while the clip still sounds; the object's removal depends on frames
    // passing, not on further Runs.
    EXPECT_EQ(shot.Run(), 0.0f);
    RunFrames(30);
    // ShotObject reads null once the object is destroyed, so the raw `object` and `channel`
    // pointers must not be used from here on.
    EXPECT_EQ(shot.ShotObject(), nullptr);

    Tavo::ActionSoundShot silent;  // no clip: nothing happens
    silent.AssignValues(nullptr);
    EXPECT_EQ(silent.Run(), 0.0f);
    EXPECT_EQ(silent.ShotObject(), nullptr);
}

}  // namespace
}  // namespace TavoTest
