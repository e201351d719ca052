#pragma once
// The samples one voice plays: a decoded clip's shared samples, or a stream read from the clip's
// file through a window of decoded frames. Made on the main thread, then read only by the mixing
// thread; nothing here allocates after construction.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFile.h"

namespace Engine {

class VoiceSource {
public:
    explicit VoiceSource(std::shared_ptr<const AudioClipSamples> samples);
    // `frames` is the length the clip announced; the stream may end (or fail) earlier.
    VoiceSource(std::unique_ptr<SoundFileReader> stream, std::int64_t frames);
    ~VoiceSource();

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::int64_t Frames() const { return frames_; }

    // The samples of frame `index` (Channels() floats), valid until the next call; nullptr past
    // the end of the data or when it cannot be decoded (then Failed()).
    const float* Frame(std::int64_t index) {
        if (index >= windowStart_ && index < windowStart_ + windowFrames_)
            return window_ + (index - windowStart_) * channels_;
        return Refill(index);
    }
    // True when a stream could not be decoded up to its announced length.
    bool Failed() const { return failed_; }
    // The frame at which a stream stopped yielding data (valid when Failed()).
    std::int64_t FailedAt() const { return failedAt_; }

private:
    const float* Refill(std::int64_t index);

    std::shared_ptr<const AudioClipSamples> samples_;
    std::unique_ptr<SoundFileReader> stream_;
    std::vector<float> buffer_;
    const float* window_ = nullptr;
    std::int64_t windowStart_ = 0;
    std::int64_t windowFrames_ = 0;
    std::int64_t readerAt_ = 0;  // the stream's next frame
    std::int64_t frames_ = 0;
    int channels_ = 1;
    int sampleRate_ = 48000;
    bool failed_ = false;
    std::int64_t failedAt_ = 0;
};

}  // namespace Engine
