// Sound files as clips: decoding OGG and WAV, streaming by sidecar or by size, and every way a
// file can be refused (missing, broken, beyond the caps), each reported with the file's name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/SoundFile.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace Engine::Testing {
namespace {

using ::testing::HasSubstr;

// Loads files from a temporary folder. Errors of all loads in a test gather in one list, so a test
// that counts them per file has to clear it in between.
class AudioClipLoaderTest : public ::testing::Test {
protected:
    // Loads `path`; the errors are kept in `errors`.
    std::unique_ptr<AudioClip> Load(const std::filesystem::path& path, const AudioDecodeLimits& limits = {}) {
        return LoadAudioClip(path, limits, errors);
    }
    std::string AllErrors() const {
        std::string text;
        for (const ContentError& error : errors.All())
            text += error.ToString() + "\n";
        return text;
    }

    AudioTempFolder folder;
    ContentErrors errors;
};

TEST_F(AudioClipLoaderTest, OggToneDecodesWholeWithItsFormat) {
    auto clip = Load(ToneOggPath());
    ASSERT_TRUE(errors.Empty()) << AllErrors();
    EXPECT_FALSE(clip->IsStreamed());
    EXPECT_FALSE(clip->IsPlaceholder());
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Samples(), 11025);
    // 11025 samples / 22050 Hz = 0.5 seconds.
    EXPECT_NEAR(clip->Length(), 0.5, 1e-9);
    float peak = 0;
    for (float sample : clip->DecodedSamples()->interleaved)
        peak = std::max(peak, std::fabs(sample));
    // The tolerance is wide because OGG sound is compressed with loss, so the decoded peak is only
    // close to that of the source.
    EXPECT_NEAR(peak, 0.5f, 0.05f);
}

TEST_F(AudioClipLoaderTest, WavKeepsItsSamplesAndChannels) {
    const auto path = folder.Write("step.wav", WavBytes({0.5f, -0.5f, 0.25f, -0.25f}, 2, 8000));
    auto clip = Load(path);
    ASSERT_TRUE(errors.Empty()) << AllErrors();
    EXPECT_EQ(clip->Channels(), 2);
    // Samples counts per channel: 4 interleaved values over 2 channels are 2.
    EXPECT_EQ(clip->Samples(), 2);
    const auto& samples = clip->DecodedSamples()->interleaved;
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_NEAR(samples[0], 0.5f, 1e-4f);
    EXPECT_NEAR(samples[1], -0.5f, 1e-4f);
    EXPECT_NEAR(samples[3], -0.25f, 1e-4f);
}

TEST_F(AudioClipLoaderTest, StreamsBySidecarOrWhenDecodingWouldBeLarge) {
    const auto path = folder.Write("theme.ogg", ReadBytes(ToneOggPath()));
    folder.Write("theme.ogg.json", R"({"loadType": "Streaming"})");
    auto bySidecar = Load(path);
    EXPECT_TRUE(bySidecar->IsStreamed());
    EXPECT_EQ(bySidecar->Samples(), 11025);
    // A streamed clip has no decoded samples, so code that reads them has to be ready for null.
    EXPECT_EQ(bySidecar->DecodedSamples(), nullptr);

    AudioDecodeLimits small;
    // The tone's 11025 samples take more than 1000 bytes at any sample size, so it streams without
    // a sidecar asking for it.
    small.streamAboveBytes = 1000;
    EXPECT_TRUE(Load(ToneOggPath(), small)->IsStreamed());
    // The sidecar outranks the size: with the same small limit this file is decoded whole.
    folder.Write("theme.ogg.json", R"({"loadType": "DecompressOnLoad"})");
    EXPECT_FALSE(Load(path, small)->IsStreamed());
    EXPECT_TRUE(errors.Empty()) << AllErrors();
}

TEST_F(AudioClipLoaderTest, ABadSidecarIsReportedAndTheDefaultApplies) {
    const auto path = folder.Write("click.wav", WavBytes({0.1f, 0.2f}, 1, 8000));
    folder.Write("click.wav.json", R"({"loadType": "Sometimes"})");
    auto clip = Load(path);
    // A bad value costs only the setting: the clip itself still loads, and the error names the
    // sidecar, not the sound.
    EXPECT_FALSE(clip->IsStreamed());
    EXPECT_THAT(AllErrors(), HasSubstr("click.wav.json"));
}

// One file that must be refused: its name and content, the limits to load it under, and a piece of
// the error text that tells the reason.
struct RefusedSound {
    const char* name;
    std::string bytes;
    AudioDecodeLimits limits;
    const char* why;
};

AudioDecodeLimits WithFileCap(std::uintmax_t bytes) {
    AudioDecodeLimits limits;
    limits.maxFileBytes = bytes;
    return limits;
}

AudioDecodeLimits WithDecodedCap(std::int64_t bytes) {
    AudioDecodeLimits limits;
    limits.maxDecodedBytes = bytes;
    // A cap of 4000 puts streaming above 40000 bytes. The 8000 samples tested with it need at most
    // 32000 at 4 bytes each: too many for the cap, too few to stream.
    limits.streamAboveBytes = bytes * 10;  // so that the clip is decoded whole
    return limits;
}

TEST_F(AudioClipLoaderTest, RefusedFilesAreNamedAndLoadAsEmptyPlaceholders) {
    const std::vector<float> second(8000, 0.25f);
    // The first row opens with "OggS", the mark of an Ogg page, so a look at the first four bytes
    // alone would accept it. The last row claims 200 channels.
    const std::vector<RefusedSound> cases = {
        {"garbage.ogg", "OggS but not really a sound file at all", {}, "not a readable"},
        {"empty.wav", "", {}, "not a readable"},
        {"big.wav", WavBytes(second, 1, 8000), WithFileCap(1000), "above the cap of 1000 bytes"},
        {"long.wav", WavBytes(second, 1, 8000), WithDecodedCap(4000), "above the cap of 4000 bytes"},
        {"crowd.wav", WavBytes({0, 0, 0, 0}, 1, 8000, 200), {}, "channels"},
    };
    for (const RefusedSound& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the count of one error below would include those of earlier rows.
        errors.Clear();
        const auto path = folder.Write(c.name, c.bytes);
        auto clip = Load(path, c.limits);
        // A refused file still yields a clip, never null: an empty placeholder of length 0 that
        // callers can use like any other.
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->IsPlaceholder());
        EXPECT_EQ(clip->Samples(), 0);
        EXPECT_EQ(clip->Length(), 0);
        ASSERT_EQ(errors.Count(), 1u) << AllErrors();
        EXPECT_THAT(AllErrors(), HasSubstr(path.generic_string()));
        EXPECT_THAT(AllErrors(), HasSubstr(c.why));
    }
    errors.Clear();
    auto missing = Load(folder.Path() / "nowhere.ogg");
    EXPECT_TRUE(missing->IsPlaceholder());
    EXPECT_THAT(AllErrors(), HasSubstr("nowhere.ogg': the file does not exist"));
}

TEST_F(AudioClipLoaderTest, TruncatedAndCorruptedOggsAreRefusedByName) {
    const std::string whole = ReadBytes(ToneOggPath());
    std::string garbled = whole;
    // Only 200 bytes in the middle are overwritten, so the start of the file stays valid and the
    // damage shows only to a reader that goes further in.
    for (std::size_t i = whole.size() / 2; i < whole.size() / 2 + 200; ++i)
        garbled[i] = static_cast<char>(i * 37);
    for (const auto& [name, bytes] :
         {std::pair{"cut.ogg", whole.substr(0, whole.size() / 2)}, std::pair{"garbled.ogg", garbled}}) {
        SCOPED_TRACE(name);
        errors.Clear();
        const auto path = folder.Write(name, bytes);
        EXPECT_TRUE(Load(path)->IsPlaceholder());
        // The same file is loaded again as a stream. It must be refused at loading too, not first
        // when it plays, which makes two errors in all.
        folder.Write(std::string(name) + ".json", R"({"loadType": "Streaming"})");
        EXPECT_TRUE(Load(path)->IsPlaceholder());
        EXPECT_EQ(errors.Count(), 2u);
        EXPECT_THAT(AllErrors(), HasSubstr(path.generic_string() + "': it is not a readable"));
    }
}

TEST_F(AudioClipLoaderTest, AWavHeaderThatClaimsMoreDataThanThereIsIsCut) {
    // The header announces 0x7ffffff0 bytes of data while only three samples follow. The loader
    // goes by what is there, so the clip has 3 samples and is not refused.
    const auto path = folder.Write("liar.wav", WavBytes({0.5f, 0.5f, 0.5f}, 1, 8000, 0, 0x7ffffff0u));
    auto clip = Load(path);
    ASSERT_FALSE(clip->IsPlaceholder()) << AllErrors();
    EXPECT_EQ(clip->Samples(), 3);
}

}  // namespace
}  // namespace Engine::Testing
