// The mixer on its own: resampling by pitch and clip rate, gain, loops and ends, pauses, one-shots,
// clipping of the sum, and streams that read the same as decoded clips or break without harm.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/VoiceMixer.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace Engine::Testing {
namespace {

// Drives the mixer through commands alone. A command is queued by Send and shows its effect in the
// report only after the next Mix, so tests mix at least one frame before they look at a voice.
class VoiceMixerTest : public ::testing::Test {
protected:
    VoiceMixerTest() : mixer(AudioFormat{48000, 2}) {}

    // Owner 0 starts a channel voice; any other owner makes it a one-shot playing over that
    // channel, with `scale` as its own volume factor.
    void Start(VoiceId voice, const AudioClip& clip, VoiceParams params = {}, double position = 0,
               VoiceId owner = 0, float scale = 1) {
        VoiceCommand command;
        command.kind = VoiceCommandKind::Start;
        command.voice = voice;
        command.owner = owner;
        // Each command takes the next number, so a test can compare a voice's reported seq with
        // the last one sent.
        command.seq = ++seq;
        command.position = position;
        command.scale = scale;
        command.params = params;
        command.source =
            clip.IsStreamed() ? StreamOf(clip) : std::make_unique<VoiceSource>(clip.DecodedSamples());
        Send(std::move(command));
    }
    // The error text is dropped here: a test that streams a broken file sees the outcome in the
    // voice's report instead.
    static std::unique_ptr<VoiceSource> StreamOf(const AudioClip& clip) {
        std::string error;
        return std::make_unique<VoiceSource>(clip.OpenStream(error), clip.Samples());
    }
    // For commands that need no source. Params and position keep their defaults unless the kind
    // uses them.
    void Simple(VoiceCommandKind kind, VoiceId voice, VoiceParams params = {}, double position = 0) {
        VoiceCommand command;
        command.kind = kind;
        command.voice = voice;
        command.seq = ++seq;
        command.params = params;
        command.position = position;
        Send(std::move(command));
    }
    void Send(VoiceCommand command) {
        std::vector<VoiceCommand> list;
        // Moved in, because a braced list would have to copy the command.
        list.push_back(std::move(command));
        mixer.Submit(list);
    }
    // Mixes `frames` frames and returns them.
    std::vector<float> Mix(int frames) {
        // The 99 filler makes a sample the mixer fails to write show up as wrong, where a zero
        // would pass for silence.
        std::vector<float> out(static_cast<std::size_t>(frames * 2), 99.0f);
        mixer.Mix(out.data(), frames);
        mixer.ReadReport(report);
        return out;
    }
    const VoiceReport& Voice(VoiceId id) {
        for (const VoiceReport& voice : report.voices) {
            if (voice.voice == id)
                return voice;
        }
        // ADD_FAILURE does not stop the test, so the caller still needs a report to read. A static
        // one keeps the returned reference valid.
        static const VoiceReport none;
        ADD_FAILURE() << "no report for voice " << id;
        return none;
    }

    VoiceMixer mixer;
    MixerReport report;
    std::uint64_t seq = 0;
};

TEST_F(VoiceMixerTest, PositionsAdvanceByPitchTimesTheRateRatio) {
    const struct {
        int clipRate;
        float pitch;
        std::int64_t after100;
    } cases[] = {{48000, 1.0f, 100}, {48000, 2.0f, 200}, {48000, 0.5f, 50}, {24000, 1.0f, 50},
                 {96000, 1.5f, 300}, {48000, 0.0f, 0},   {48000, 7.0f, 300}};
    VoiceId id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        auto clip = ConstantClip(100000, 0.1f, c.clipRate);
        VoiceParams params;
        params.pitch = c.pitch;
        Start(++id, *clip, params);
        Mix(100);
        EXPECT_EQ(Voice(id).position, c.after100);
        EXPECT_EQ(Voice(id).status, VoiceStatus::Playing);
        // Takes effect in the next case's Mix, so finished cases do not pile up in the mixer.
        Simple(VoiceCommandKind::Release, id);
    }
}

TEST_F(VoiceMixerTest, GainScalesAMonoClipIntoBothChannels) {
    auto clip = ConstantClip(1000, 0.5f);
    VoiceParams params;
    params.gain = 0.5f;
    Start(1, *clip, params);
    const std::vector<float> out = Mix(4);
    for (float sample : out)
        EXPECT_FLOAT_EQ(sample, 0.25f);
}

TEST_F(VoiceMixerTest, InterpolatesBetweenFramesAtLowPitch) {
    std::vector<float> ramp(100);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i) / 100.0f;
    auto clip = AudioClip::FromSamples(ramp, 1, 48000);
    VoiceParams params;
    params.pitch = 0.25f;
    Start(1, *clip, params);
    const std::vector<float> out = Mix(5);
    // The ramp rises 0.01 per frame, and at pitch 0.25 output frame 1 falls a quarter of the way
    // between clip frames 0 and 1: 0.0025.
    const float expected[] = {0.0f, 0.0025f, 0.005f, 0.0075f, 0.01f};
    for (int f = 0; f < 5; ++f)
        EXPECT_NEAR(out[static_cast<std::size_t>(f * 2)], expected[f], 1e-6f) << f;
}

// In 250 frames the looping voice passes the 100-frame clip twice and stands at 50. The other ends
// after frame 99, and an ended voice reports position 0.
TEST_F(VoiceMixerTest, ANonLoopingClipEndsAtItsEndAndALoopingOneWraps) {
    auto clip = ConstantClip(100, 0.5f);
    Start(1, *clip);
    VoiceParams looping;
    looping.loop = true;
    Start(2, *clip, looping);
    const std::vector<float> out = Mix(250);
    EXPECT_EQ(Voice(1).status, VoiceStatus::Ended);
    EXPECT_EQ(Voice(1).position, 0);
    EXPECT_EQ(Voice(2).status, VoiceStatus::Playing);
    EXPECT_EQ(Voice(2).position, 50);
    EXPECT_FLOAT_EQ(out[99 * 2], 1.0f);   // both voices
    EXPECT_FLOAT_EQ(out[100 * 2], 0.5f);  // only the looping one
}

// With no frames to wrap to, a loop could never advance, so the voice has to end.
TEST_F(VoiceMixerTest, AnEmptyClipEndsAtOnceEvenWhenLooping) {
    auto clip = AudioClip::FromSamples({}, 1, 48000);
    VoiceParams looping;
    looping.loop = true;
    Start(1, *clip, looping);
    const std::vector<float> out = Mix(10);
    EXPECT_EQ(Voice(1).status, VoiceStatus::Ended);
    for (float sample : out)
        EXPECT_EQ(sample, 0.0f);
}

TEST_F(VoiceMixerTest, PausedVoicesHoldTheirPlaceSilentlyAndSeeksMoveThem) {
    auto clip = ConstantClip(10000, 0.5f);
    Start(1, *clip);
    Mix(100);
    VoiceParams paused;
    paused.paused = true;
    // Params replaces the whole set, so the default set sent further down is what lifts the pause.
    Simple(VoiceCommandKind::Params, 1, paused);
    const std::vector<float> out = Mix(100);
    EXPECT_EQ(Voice(1).position, 100);
    for (float sample : out)
        EXPECT_EQ(sample, 0.0f);
    Simple(VoiceCommandKind::Params, 1, {});
    Simple(VoiceCommandKind::Seek, 1, {}, 5000);
    Mix(10);
    // The seek applies before the block is mixed: 5000 + 10 frames.
    EXPECT_EQ(Voice(1).position, 5010);
    // The report carries the number of the last command applied, which tells a reader whether a
    // position already reflects its seek.
    EXPECT_EQ(Voice(1).seq, seq);
    Simple(VoiceCommandKind::Seek, 1, {}, 1e9);  // past the end: clamped there, so it ends
    Mix(1);
    EXPECT_EQ(Voice(1).status, VoiceStatus::Ended);
}

TEST_F(VoiceMixerTest, OneShotsPlayOnceOverTheirChannelAndStopWithIt) {
    auto music = ConstantClip(10000, 0.25f);
    auto click = ConstantClip(10, 0.5f);
    VoiceParams looping;
    looping.loop = true;
    Start(1, *music, looping);
    Start(2, *click, looping, 0, 1, 0.5f);  // a one-shot never loops, whatever its channel does
    std::vector<float> out = Mix(20);
    EXPECT_FLOAT_EQ(out[0], 0.5f);        // 0.25 + 0.5 * 0.5
    EXPECT_FLOAT_EQ(out[15 * 2], 0.25f);  // the click is over
    // One-shots get no report of their own and appear only in the count, so voice 1 is the sole
    // entry.
    EXPECT_EQ(report.voices.size(), 1u);
    EXPECT_EQ(report.oneShotsPlaying, 0);

    // 10000 frames long, so it is still sounding when its channel is stopped.
    Start(3, *music, {}, 0, 1);
    Mix(1);
    EXPECT_EQ(report.oneShotsPlaying, 1);
    Simple(VoiceCommandKind::Stop, 1);
    out = Mix(5);
    EXPECT_EQ(report.oneShotsPlaying, 0);
    // Stop leaves the channel in the report as Idle, unlike Release, which removes it.
    EXPECT_EQ(Voice(1).status, VoiceStatus::Idle);
    for (float sample : out)
        EXPECT_EQ(sample, 0.0f);
}

// 398 one-shots are requested and 255 play. The clip lasts 48000 frames, so none of them ends
// within the single mixed frame and frees a place.
TEST_F(VoiceMixerTest, ABurstOfOneShotsIsCappedButChannelsStillStart) {
    auto click = ConstantClip(48000, 0.001f);
    Start(1, *click);
    for (VoiceId id = 2; id < 400; ++id)
        Start(id, *click, {}, 0, 1);
    Mix(1);
    EXPECT_EQ(report.oneShotsPlaying, 255);
    Start(500, *click);
    Mix(1);
    EXPECT_EQ(Voice(500).status, VoiceStatus::Playing);
}

TEST_F(VoiceMixerTest, TheSumIsClippedAndBrokenSamplesAreSilenced) {
    auto loud = ConstantClip(100, 0.9f);
    for (VoiceId id = 1; id <= 4; ++id)
        Start(id, *loud);
    // 4 * 0.9 = 3.6, limited to 1.
    EXPECT_FLOAT_EQ(Mix(1)[0], 1.0f);
    for (VoiceId id = 1; id <= 4; ++id)
        Simple(VoiceCommandKind::Release, id);
    auto broken = AudioClip::FromSamples({std::numeric_limits<float>::quiet_NaN(), 0.5f}, 1, 48000);
    Start(5, *broken);
    const std::vector<float> out = Mix(1);
    // The first output frame reads the NaN sample, which must reach neither channel.
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(out[1], 0.0f);
}

TEST_F(VoiceMixerTest, AStreamSoundsExactlyLikeTheDecodedClip) {
    ContentErrors errors;
    AudioTempFolder folder;
    const auto path = folder.Write("tone.ogg", ReadBytes(ToneOggPath()));
    // Loaded before the settings file exists, so this copy is decoded into memory. The second load
    // finds the JSON beside the tone and streams.
    auto decoded = LoadAudioClip(path, {}, errors);
    folder.Write("tone.ogg.json", R"({"loadType": "Streaming"})");
    auto streamed = LoadAudioClip(path, {}, errors);
    ASSERT_TRUE(errors.Empty());
    ASSERT_TRUE(streamed->IsStreamed());
    VoiceParams params;
    params.pitch = 1.3f;  // crosses the stream's read windows at odd places
    params.loop = true;
    Start(1, *decoded, params);
    const std::vector<float> fromMemory = Mix(12000);
    Simple(VoiceCommandKind::Release, 1);
    Start(2, *streamed, params);
    const std::vector<float> fromFile = Mix(12000);
    ASSERT_EQ(fromMemory.size(), fromFile.size());
    // Exact equality, since both sources feed the same resampling. ASSERT stops at the first
    // difference instead of reporting up to 24000.
    for (std::size_t i = 0; i < fromMemory.size(); ++i)
        ASSERT_EQ(fromMemory[i], fromFile[i]) << i;
    EXPECT_EQ(Voice(2).position, 7166);  // 12000 frames * 1.3 * 22050 / 48000
    EXPECT_FALSE(Voice(2).failed);
}

TEST_F(VoiceMixerTest, AStreamThatEndsEarlyEndsTheVoiceAndIsReported) {
    // The clip says it is four times as long as what the file holds (the file changed after it
    // was loaded).
    auto clip = AudioClip::Streamed(ToneOggPath(), 1, 22050, 4 * 11025, {});
    Start(1, *clip);
    Mix(4800);
    // Each block consumes 4800 * 22050 / 48000 = 2205 clip frames, so the file's 11025 run out
    // after about five blocks, while the claimed length would take 20. The bound turns a voice
    // that never ends into a failure, not a hang.
    for (int i = 0; i < 20 && Voice(1).status == VoiceStatus::Playing; ++i)
        Mix(4800);
    EXPECT_EQ(Voice(1).status, VoiceStatus::Ended);
    EXPECT_TRUE(Voice(1).failed);
    // The frame where the data stopped: the file's real length, not the clip's claimed one.
    EXPECT_EQ(Voice(1).failedAt, 11025);
    const std::vector<float> after = Mix(10);
    for (float sample : after)
        EXPECT_EQ(sample, 0.0f);
}

// One thread mixes while this one submits commands and reads reports. The checks in the loop must
// hold for whatever moment a report was taken, so they test only bounds and order.
TEST_F(VoiceMixerTest, CommandsAndReportsCrossToAMixingThread) {
    auto clip = ConstantClip(5000, 0.01f);
    std::atomic<bool> done{false};
    std::atomic<int> blocks{0};
    std::thread device([&] {
        std::vector<float> block(256 * 2);
        while (!done.load()) {
            mixer.Mix(block.data(), 256);
            ++blocks;
        }
    });
    for (VoiceId id = 1; id <= 400; ++id) {
        VoiceParams params;
        params.loop = id % 3 == 0;
        params.pitch = 0.5f + static_cast<float>(id % 5) * 0.5f;
        Start(id, *clip, params);
        // Releasing the voice eight back keeps at most eight unreleased: after 400 starts, 393 to
        // 400 remain.
        if (id > 8)
            Simple(VoiceCommandKind::Release, id - 8);
        mixer.ReadReport(report);
        for (std::size_t i = 0; i < report.voices.size(); ++i) {
            ASSERT_LE(report.voices[i].position, 5000);
            if (i > 0) {
                // Strictly ascending ids also mean that no voice is reported twice.
                ASSERT_LT(report.voices[i - 1].voice, report.voices[i].voice);
            }
        }
        std::this_thread::yield();
    }
    // The loop may finish before the other thread has mixed much, so wait for ten blocks.
    while (blocks.load() < 10)
        std::this_thread::yield();
    done = true;
    device.join();
    // With the device thread joined, one more frame mixed here applies the commands still queued.
    mixer.Mix(std::vector<float>(2).data(), 1);
    mixer.ReadReport(report);
    EXPECT_LE(report.voices.size(), 8u);
    // Voices that have played out stay in the report until they are released, so 400 is there in
    // either case.
    EXPECT_EQ(report.voices.back().voice, 400u);
}

}  // namespace
}  // namespace Engine::Testing
