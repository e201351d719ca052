#pragma once
// A sound: a clip decoded whole into memory (short effects, voice lines) or streamed from its file
// while it plays (music, ambience). Clips loaded from content are owned by the content store; the
// decoded samples are shared with the mixer, so a clip may be dropped while a voice still plays it.
//
// Positions and lengths are counted in samples per channel (frames) at the clip's own sample rate.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioDecodeLimits.h"
#include "engine/core/Asset.h"

namespace Engine {

class SoundFileReader;

// Decoded interleaved samples; immutable once made, read by the mixing thread.
struct AudioClipSamples {
    std::vector<float> interleaved;
    int channels = 1;
    int sampleRate = 48000;
    std::int64_t frames = 0;
};

enum class AudioClipLoadType : int { DecompressOnLoad = 0, Streaming = 1 };

template <>
struct EnumTraits<AudioClipLoadType> {
    static std::span<const EnumName> Names();
};

class AudioClip : public Asset {
public:
    // An empty clip: no samples, length 0.
    AudioClip();
    ~AudioClip() override;

    // A decoded clip of `interleaved` samples (its size is rounded down to whole frames).
    // `channels` and `sampleRate` below 1 count as 1.
    static std::unique_ptr<AudioClip> FromSamples(std::vector<float> interleaved, int channels,
                                                  int sampleRate, std::string name = {});
    // A clip streamed from `path`, whose header gave the format; every play opens its own reader.
    static std::unique_ptr<AudioClip> Streamed(std::filesystem::path path, int channels, int sampleRate,
                                               std::int64_t frames, const AudioDecodeLimits& limits);
    // The stand-in for a sound file that could not be read: empty, IsPlaceholder().
    static std::unique_ptr<AudioClip> CreatePlaceholder(std::filesystem::path path);

    int Frequency() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Total samples per channel.
    std::int64_t Samples() const { return frames_; }
    // Seconds; 0 for an empty clip.
    double Length() const;
    AudioClipLoadType LoadType() const { return loadType_; }
    bool IsStreamed() const { return loadType_ == AudioClipLoadType::Streaming; }
    bool IsPlaceholder() const { return placeholder_; }
    // The file the clip came from ("" for clips made in memory).
    const std::filesystem::path& SourcePath() const { return path_; }
    // The decoded samples; null for a streamed or empty clip.
    const std::shared_ptr<const AudioClipSamples>& DecodedSamples() const { return samples_; }
    // A new reader at the start of a streamed clip's file; empty, with `error`, when it cannot be
    // opened any more (or the clip is not streamed).
    std::unique_ptr<SoundFileReader> OpenStream(std::string& error) const;

    // Records the file a decoded clip came from (for messages).
    void SetSourcePath(std::filesystem::path path) { path_ = std::move(path); }
    // The file name or resource name, for messages.
    std::string DisplayName() const;

private:
    std::shared_ptr<const AudioClipSamples> samples_;
    std::filesystem::path path_;
    AudioDecodeLimits limits_;
    AudioClipLoadType loadType_ = AudioClipLoadType::DecompressOnLoad;
    int channels_ = 1;
    int sampleRate_ = 48000;
    std::int64_t frames_ = 0;
    bool placeholder_ = false;
};

}  // namespace Engine
