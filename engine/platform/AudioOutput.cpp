/*
 * Keeps time without playing sound: Pump converts elapsed seconds to whole frames, has the
 * callback fill a buffer with them and carries the remainder over. A stored callback is what marks
 * the device as open.
 */
#include "engine/platform/AudioOutput.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool SilentAudioOutput::Open(const AudioFormat& wanted, AudioMixCallback mix, std::string& error) {
    // Closing comes before the checks, so a refused Open also ends an earlier session and clears
    // its counters.
    Close();
    if (wanted.sampleRate < 1 || wanted.channels < 1) {
        error = "the sample rate and the channel count must be at least 1";
        return false;
    }
    if (!mix) {
        error = "no mixing callback was given";
        return false;
    }
    format_ = wanted;
    mix_ = std::move(mix);
    return true;
}

void SilentAudioOutput::Close() {
    mix_ = nullptr;
    format_ = AudioFormat{};
    pendingFrames_ = 0;
    framesMixed_ = 0;
}

void SilentAudioOutput::Pump(double seconds) {
    if (!mix_ || !(seconds > 0) || !std::isfinite(seconds))
        return;
    pendingFrames_ += seconds * format_.sampleRate;
    // Whole frames, forgiving rounding error, so 1/60 s at 48 kHz is exactly 800 frames every time.
    const double whole = std::floor(pendingFrames_ + 1e-6);
    pendingFrames_ -= whole;
    // The tolerance can round up past the real sum: 799.9999999 pending frames give 800 whole ones
    // and leave a tiny negative remainder, which is reset here.
    if (pendingFrames_ < 0)
        pendingFrames_ = 0;
    const auto frames = static_cast<std::size_t>(whole);
    if (frames == 0)
        return;
    buffer_.assign(frames * static_cast<std::size_t>(format_.channels), 0.0f);
    mix_(buffer_.data(), frames);
    framesMixed_ += frames;
}

}  // namespace Engine
