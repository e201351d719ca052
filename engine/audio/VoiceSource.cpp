/*
 * Serves a voice's frames through one window pointer that Frame indexes directly. For decoded
 * samples the window spans the whole clip, so Refill is reached only by an index outside it and
 * returns nullptr. For a stream, Refill moves a fixed buffer along the file.
 */
#include "engine/audio/VoiceSource.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr std::int64_t kStreamWindowFrames = 4096;
}  // namespace

VoiceSource::VoiceSource(std::shared_ptr<const AudioClipSamples> samples) : samples_(std::move(samples)) {
    if (!samples_)
        return;
    channels_ = samples_->channels;
    sampleRate_ = samples_->sampleRate;
    frames_ = samples_->frames;
    window_ = samples_->interleaved.data();
    windowFrames_ = frames_;
}

VoiceSource::VoiceSource(std::unique_ptr<SoundFileReader> stream, std::int64_t frames)
    : stream_(std::move(stream)), frames_(std::max<std::int64_t>(frames, 0)) {
    if (!stream_) {
        frames_ = 0;
        return;
    }
    channels_ = stream_->Channels();
    sampleRate_ = stream_->SampleRate();
    buffer_.resize(static_cast<std::size_t>(kStreamWindowFrames * channels_));
    window_ = buffer_.data();
}

VoiceSource::~VoiceSource() = default;

const float* VoiceSource::Refill(std::int64_t index) {
    // A failure is final: from then on an index outside the window gives nullptr without touching
    // the reader again.
    if (!stream_ || failed_ || index < 0 || index >= frames_)
        return nullptr;
    std::int64_t kept = 0;
    if (windowFrames_ > 0 && index == windowStart_ + windowFrames_ - 1) {
        // Interpolation asks for the window's last frame again: keep it and read on.
        std::copy_n(window_ + (windowFrames_ - 1) * channels_, channels_, buffer_.data());
        kept = 1;
    } else if (index != readerAt_) {
        if (!stream_->Seek(index)) {
            failed_ = true;
            failedAt_ = index;
            return nullptr;
        }
        readerAt_ = index;
    }
    // Caps the request at the announced length: 10000 frames read in order with full reads take
    // 4096, 4096 and 1808.
    const std::int64_t wanted = std::min(kStreamWindowFrames - kept, frames_ - readerAt_);
    const std::int64_t got = stream_->Read(buffer_.data() + kept * channels_, wanted);
    readerAt_ += got;
    windowStart_ = index;
    windowFrames_ = kept + got;
    // A short read only makes a smaller window; getting no frame at all is what counts as failure.
    if (windowFrames_ == 0) {
        // The stream ends (or breaks) before the length its header announced.
        failed_ = true;
        failedAt_ = index;
        return nullptr;
    }
    return window_;
}

}  // namespace Engine
