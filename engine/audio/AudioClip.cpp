/*
 * Builds clips in three forms: decoded samples held in memory, a description of a file to stream,
 * or an empty placeholder. The factories clamp the format they are given, so the length in seconds
 * can be computed without checks. Decoded samples sit in a shared block, while a streamed clip
 * keeps its path and limits and opens a new reader on request.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/SoundFile.h"

namespace Engine {

namespace {
constexpr EnumName kAudioClipLoadTypeNames[] = {{0, "DecompressOnLoad"}, {1, "Streaming"}};
}  // namespace

std::span<const EnumName> EnumTraits<AudioClipLoadType>::Names() {
    return kAudioClipLoadTypeNames;
}

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int channels,
                                                  int sampleRate, std::string name) {
    auto clip = std::make_unique<AudioClip>();
    auto samples = std::make_shared<AudioClipSamples>();
    // At least one channel keeps the frame division below from dividing by zero.
    samples->channels = std::max(channels, 1);
    samples->sampleRate = std::max(sampleRate, 1);
    samples->frames = static_cast<std::int64_t>(interleaved.size()) / samples->channels;
    // Drops a trailing partial frame: 7 floats in stereo give 3 frames, so 6 floats stay.
    interleaved.resize(static_cast<std::size_t>(samples->frames * samples->channels));
    samples->interleaved = std::move(interleaved);
    clip->channels_ = samples->channels;
    clip->sampleRate_ = samples->sampleRate;
    clip->frames_ = samples->frames;
    // Moved last because the lines above still read the block; from here on the clip sees it as
    // const.
    clip->samples_ = std::move(samples);
    clip->SetResourceName(std::move(name));
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::Streamed(std::filesystem::path path, int channels, int sampleRate,
                                               std::int64_t frames, const AudioDecodeLimits& limits) {
    auto clip = std::make_unique<AudioClip>();
    clip->path_ = std::move(path);
    clip->limits_ = limits;
    clip->loadType_ = AudioClipLoadType::Streaming;
    clip->channels_ = std::max(channels, 1);
    clip->sampleRate_ = std::max(sampleRate, 1);
    clip->frames_ = std::max<std::int64_t>(frames, 0);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::CreatePlaceholder(std::filesystem::path path) {
    auto clip = std::make_unique<AudioClip>();
    clip->path_ = std::move(path);
    clip->placeholder_ = true;
    return clip;
}

double AudioClip::Length() const {
    // The rate is at least 1 in each factory and 48000 by default, so an empty clip gives 0; 96000
    // frames at 48000 give 2 seconds.
    return static_cast<double>(frames_) / static_cast<double>(sampleRate_);
}

std::unique_ptr<SoundFileReader> AudioClip::OpenStream(std::string& error) const {
    if (!IsStreamed()) {
        error = "the clip is not streamed";
        return nullptr;
    }
    return SoundFileReader::Open(path_, limits_, error);
}

std::string AudioClip::DisplayName() const {
    if (!path_.empty())
        return path_.generic_string();
    if (!GetResourceName().empty())
        return GetResourceName();
    return "(unnamed clip)";
}

}  // namespace Engine
