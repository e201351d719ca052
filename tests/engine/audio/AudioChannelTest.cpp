// Channels on scene objects driven frame by frame through the audio system with a device that
// mixes exactly each frame's duration (48 kHz: 800 frames per 1/60 s frame): what a channel reports
// and when, pauses (its own and the global one), seeks, ends, volume through mixer groups, pitch,
// one-shots, and broken streams.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioDecibels.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace Engine::Testing {
namespace {

constexpr double kChannelTestFrame = 1.0 / 60.0;

// Drives the audio system by hand, one game frame at a time, and checks both what the channels
// report and the samples that reach the device.
class AudioChannelTest : public ::testing::Test {
protected:
    AudioChannelTest() {
        audio.SetDevice(std::make_unique<CapturingAudioDevice>(output));
        // One second of the constant value 0.8, so any gain can be read straight from a single
        // output sample.
        clip = ConstantClip(48000, 0.8f, 48000, "Sounds/Hum");
    }
    // The world is reset while the audio system and the shared clip still exist, since members are
    // destroyed only after this body has run.
    ~AudioChannelTest() override { World::Instance().Reset(); }

    AudioChannel* MakeChannel(const std::string& name, AudioClip* channelClip) {
        SceneObject* object = World::Instance().CreateObject(name);
        auto* channel = object->AddComponent<AudioChannel>();
        channel->SetClip(channelClip);
        return channel;
    }
    // One frame: the audio report, then `update` (the frame's game code), then the mix.
    void Frame(const std::function<void()>& update = {}) {
        // Channels take their new position here, before the mix of the same frame. A position read
        // during or after a frame therefore lags by that frame's mix: after Play in one frame and
        // two more frames it is 1600, not 2400.
        audio.BeginFrame();
        if (update)
            update();
        // Cleared before the mix, so that output holds this frame alone: 800 stereo frames, 1600
        // interleaved values.
        output.clear();
        audio.EndFrame(kChannelTestFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    // Declared before the audio system, and so destroyed after it, because the device held by that
    // system writes into it.
    std::vector<float> output;
    AudioSystem audio;
    std::unique_ptr<AudioClip> clip;
};

TEST_F(AudioChannelTest, PlayReadsAsPlayingAtOnceAndThePositionFollowsTheFrames) {
    AudioChannel* channel = MakeChannel("Hum", clip.get());
    EXPECT_FALSE(channel->IsPlaying());
    Frame([&] {
        channel->Play();
        EXPECT_TRUE(channel->IsPlaying());
        EXPECT_EQ(channel->GetTimeSamples(), 0);
    });
    Frame([&] { EXPECT_EQ(channel->GetTimeSamples(), 800); });
    Frame([&] {
        EXPECT_EQ(channel->GetTimeSamples(), 1600);
        EXPECT_NEAR(channel->GetTime(), 1600.0 / 48000, 1e-12);
    });
    // Three frames have run, yet the count reads 1600, in step with the last reported position,
    // and not 2400.
    EXPECT_EQ(audio.FramesMixed(), 1600);
}

TEST_F(AudioChannelTest, ANonLoopingClipReadsAsEndedTheFrameAfterItRunsOut) {
    // 2000 samples are two and a half frames: the mixes reach 800 and 1600, and the third runs out
    // after 400 more. The report of the fourth frame is the first to show the end, with the
    // position back at 0.
    auto shortClip = ConstantClip(2000, 0.5f);
    AudioChannel* channel = MakeChannel("Beep", shortClip.get());
    Frame([&] { channel->Play(); });
    Frame();
    Frame([&] {
        EXPECT_EQ(channel->GetTimeSamples(), 1600);
        EXPECT_TRUE(channel->IsPlaying());  // runs out during this frame's mix
    });
    Frame([&] {
        EXPECT_FALSE(channel->IsPlaying());
        EXPECT_TRUE(channel->HasEnded());
        EXPECT_EQ(channel->GetTimeSamples(), 0);
        channel->loop = true;
        channel->Play();
        EXPECT_FALSE(channel->HasEnded());
    });
    // The frame with Play and these four make five mixes, of which the last report covers four:
    // 3200 samples, wrapped round the 2000 of the clip to 1200.
    Frames(4);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->GetTimeSamples(), (800 * 4) % 2000);
}

TEST_F(AudioChannelTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioChannel* channel = MakeChannel("Hum", clip.get());
    Frame([&] { channel->Play(); });
    // The pause comes before this frame's mix, so only the 800 samples of the first frame have
    // been played.
    Frame([&] { channel->Pause(); });
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_TRUE(channel->IsPaused());
    Frames(3);
    EXPECT_EQ(channel->GetTimeSamples(), 800);
    EXPECT_TRUE(output.empty() || output[0] == 0.0f);
    Frame([&] { channel->UnPause(); });
    // The frame with UnPause mixes the next 800 samples; one more frame is needed before the
    // report shows them.
    Frame();
    EXPECT_EQ(channel->GetTimeSamples(), 1600);
    EXPECT_TRUE(channel->IsPlaying());
}

TEST_F(AudioChannelTest, TheGlobalPauseHoldsEveryChannelButThoseThatPlayWhilePaused) {
    AudioChannel* held = MakeChannel("Music", clip.get());
    AudioChannel* free = MakeChannel("Menu", clip.get());
    free->playWhilePaused = true;
    Frame([&] {
        held->Play();
        free->Play();
    });
    Frame([&] { audio.SetPaused(true); });
    // The global pause makes a channel read as not playing, but IsPaused tells only of the
    // channel's own pause.
    EXPECT_FALSE(held->IsPlaying());
    EXPECT_FALSE(held->IsPaused());
    EXPECT_TRUE(free->IsPlaying());
    Frame([&] { held->Pause(); });  // paused while the global pause holds
    Frames(2);
    EXPECT_EQ(held->GetTimeSamples(), 800);
    // Five frames have run since Play and the last report covers four of them, none skipped for
    // this channel.
    EXPECT_EQ(free->GetTimeSamples(), 800 * 4);
    Frame([&] { audio.SetPaused(false); });
    Frame();
    // The two pauses are separate: lifting the global one does not undo a Pause made while it
    // held.
    EXPECT_EQ(held->GetTimeSamples(), 800);  // still paused by itself
    EXPECT_FALSE(held->IsPlaying());
    Frame([&] { held->UnPause(); });
    Frame();
    EXPECT_EQ(held->GetTimeSamples(), 1600);
    EXPECT_TRUE(held->IsPlaying());
}

TEST_F(AudioChannelTest, SeeksMoveAPlayingClipAndSetWhereAStoppedOneStarts) {
    AudioChannel* channel = MakeChannel("Hum", clip.get());
    Frame([&] {
        // A position set on a stopped channel is where Play starts: 10000, plus the 800 of this
        // frame's mix, is read as 10800 in the next.
        channel->SetTimeSamples(10000);
        channel->Play();
    });
    Frame([&] {
        EXPECT_EQ(channel->GetTimeSamples(), 10800);
        channel->SetTime(0.5);
        // A seek reads back at once, without waiting for a mix: 0.5 seconds x 48000 = 24000.
        EXPECT_EQ(channel->GetTimeSamples(), 24000);
    });
    Frame([&] {
        EXPECT_EQ(channel->GetTimeSamples(), 24800);
        channel->Stop();
        EXPECT_EQ(channel->GetTimeSamples(), 0);
        channel->SetTimeSamples(999999);  // clamped to the clip's length
        EXPECT_EQ(channel->GetTimeSamples(), 48000);
        channel->SetTimeSamples(-5);
        EXPECT_EQ(channel->GetTimeSamples(), 0);
        channel->Play();  // from the position just set
    });
    Frame([&] {
        EXPECT_EQ(channel->GetTimeSamples(), 800);
        channel->Play();  // a plain Play restarts
    });
    // Had the second Play carried on from where the clip was, this would be 1600.
    Frame([&] { EXPECT_EQ(channel->GetTimeSamples(), 800); });
}

TEST_F(AudioChannelTest, ClipsOfLengthZeroEndAtOnceAndNoClipIsAWarning) {
    auto empty = AudioClip::FromSamples({}, 1, 48000);
    auto placeholder = AudioClip::CreatePlaceholder("content/x/Sounds/Broken.ogg");
    for (AudioClip* nothing : {empty.get(), placeholder.get()}) {
        AudioChannel* channel = MakeChannel("Empty", nothing);
        // Looping is the hard case: a loop of no samples would never reach an end. Play therefore
        // ends it on the spot, before any frame runs.
        channel->loop = true;
        channel->Play();
        EXPECT_FALSE(channel->IsPlaying());
        EXPECT_TRUE(channel->HasEnded());
        Frame();
        EXPECT_FALSE(channel->IsPlaying());
    }
    ScopedLogCapture log;
    MakeChannel("Silent", nullptr)->Play();
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Silent' has no clip to play"), 1);
}

TEST_F(AudioChannelTest, VolumeTimesTheGroupsDecibelGainReachesTheOutput) {
    AudioMixer mixer;
    mixer.SetResourceName("Audio/Mixer");
    // Each group has a name, a parent and a gain in decibels. -6.0206 dB is a factor of
    // 10^(-6.0206 / 20) = 0.5, so with the channel's volume the output is 0.8 x 0.5 x 0.5 = 0.2.
    mixer.groups = {{"Master", "", 0}, {"Music", "Master", -6.0206f}};
    mixer.parameters = {{"musicVolume", "Music"}};
    AudioChannel* channel = MakeChannel("Music", clip.get());
    channel->outputMixer.Set(&mixer);
    channel->outputGroup = "Music";
    channel->volume = 0.5f;
    Frame([&] { channel->Play(); });
    ASSERT_EQ(output.size(), 1600u);
    EXPECT_NEAR(output[0], 0.8f * 0.5f * 0.5f, 1e-5f);
    EXPECT_NEAR(output[1], 0.8f * 0.5f * 0.5f, 1e-5f);
    // Volume 0 has to come out as exact silence, not as a very quiet signal, hence the comparison
    // without a tolerance.
    Frame([&] { mixer.SetFloat("musicVolume", VolumeToDecibels(0.0f)); });
    EXPECT_EQ(output[0], 0.0f);
    Frame([&] {
        // The parameter replaces the group's own -6.0206 dB and is not added to it: 0 dB is a
        // factor of 1, so the full 0.8 comes through.
        mixer.SetFloat("musicVolume", 0);
        channel->volume = 7;  // volumes above 1 count as 1
    });
    EXPECT_NEAR(output[0], 0.8f, 1e-5f);

    ScopedLogCapture log;
    // An unknown group is logged, and the channel goes on sounding at full level.
    channel->outputGroup = "Speech";
    Frame();
    EXPECT_TRUE(log.Contains("names the group 'Speech', which the mixer 'Audio/Mixer' does not have"));
    EXPECT_NEAR(output[0], 0.8f, 1e-5f);
}

TEST_F(AudioChannelTest, PitchScalesHowFastThePositionMoves) {
    AudioChannel* channel = MakeChannel("Hum", clip.get());
    channel->pitch = 2;
    Frame([&] { channel->Play(); });
    Frame([&] {
        EXPECT_EQ(channel->GetTimeSamples(), 1600);
        channel->pitch = 0.5f;
    });
    // The first frame took 800 x 2 samples and the second, with the pitch changed before its mix,
    // 800 x 0.5: 1600 + 400 = 2000.
    Frame([&] { EXPECT_EQ(channel->GetTimeSamples(), 2000); });
    // Positions count the clip's own samples: at 24000 Hz a frame of 1/60 second uses 400 of them,
    // though the device mixes 800.
    auto halfRate = ConstantClip(48000, 0.5f, 24000);
    AudioChannel* slow = MakeChannel("Slow", halfRate.get());
    Frame([&] { slow->Play(); });
    Frame([&] { EXPECT_EQ(slow->GetTimeSamples(), 400); });
}

TEST_F(AudioChannelTest, OneShotsSoundOverTheClipAndStopEndsThem) {
    auto click = ConstantClip(1000, 0.1f, 48000, "Sounds/Click");
    AudioChannel* channel = MakeChannel("Typing", clip.get());
    Frame([&] {
        channel->Play();
        channel->PlayOneShot(click.get(), 0.5f);
    });
    // The one-shot adds to the clip: 0.1 at a volume of 0.5 is 0.05 on top of 0.8.
    EXPECT_NEAR(output[0], 0.8f + 0.05f, 1e-5f);
    Frame();
    EXPECT_EQ(audio.OneShotsPlaying(), 1);
    // The first frame used 800 of the click's 1000 samples, so it ends after 200 in this one. The
    // index is doubled because output is stereo.
    EXPECT_NEAR(output[2 * 199], 0.85f, 1e-5f);  // frame 999 of the click
    EXPECT_NEAR(output[2 * 200], 0.8f, 1e-5f);
    EXPECT_EQ(channel->GetTimeSamples(), 800);  // the channel's own position is untouched
    Frame([&] {
        EXPECT_EQ(audio.OneShotsPlaying(), 0);
        channel->PlayOneShot(clip.get());
        // Stop also ends a one-shot that was started in the same frame, before any of it is heard.
        channel->Stop();
    });
    EXPECT_EQ(output[0], 0.0f);
}

TEST_F(AudioChannelTest, DisablingOrDestroyingAChannelSilencesIt) {
    AudioChannel* channel = MakeChannel("Hum", clip.get());
    Frame([&] { channel->Play(); });
    // Disabling takes effect in the mix of the same frame, so no tail of the clip is heard.
    Frame([&] { channel->SetEnabled(false); });
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(output[0], 0.0f);
    {
        ScopedLogCapture log;
        channel->Play();
        EXPECT_FALSE(channel->IsPlaying());
        EXPECT_EQ(log.Count(LogLevel::Warning, "cannot play while it or its object is disabled"), 1);
    }
    // Enabling again plays the clip from the start (play on start).
    Frame([&] { channel->SetEnabled(true); });
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_NEAR(output[0], 0.8f, 1e-5f);
    Frame([&] { World::Instance().DestroyImmediate(&channel->GetSceneObject()); });
    EXPECT_EQ(output[0], 0.0f);
}

TEST_F(AudioChannelTest, AStreamThatFailsIsReportedWithItsFileAndEnds) {
    AudioTempFolder folder;
    const auto path = folder.Write("Theme.ogg", ReadBytes(ToneOggPath()));
    // The clip expects far more than the file holds, as when the file changed after loading.
    auto shortened = AudioClip::Streamed(path, 1, 22050, 10 * 22050, {});
    AudioChannel* channel = MakeChannel("Music", shortened.get());
    ScopedLogCapture log;
    Frame([&] { channel->Play(); });
    // The file's half second lasts about 30 frames; the bound of 60 keeps a stream that never ends
    // from hanging the test.
    for (int i = 0; i < 60 && channel->IsPlaying(); ++i)
        Frame();
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_TRUE(channel->HasEnded());
    EXPECT_EQ(log.Count(LogLevel::Error, path.generic_string() + "' could not be decoded past sample 11025"),
              1);
    Frames(3);  // reported once
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // A streamed file that is gone by the time it plays.
    std::filesystem::remove(path);
    log.Clear();
    Frame([&] { channel->Play(); });
    EXPECT_EQ(log.Count(LogLevel::Error, "Cannot stream the sound '" + path.generic_string() + "'"), 1);
    Frame();
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_TRUE(channel->HasEnded());
}

}  // namespace
}  // namespace Engine::Testing
