/*
 * Stands in for an audio output by running the mix callback on the caller's clock. Open fixes the
 * format and sizes the buffer, Pump turns elapsed time into frames and has them mixed into that
 * buffer, and Close drops the callback, after which Pump does nothing.
 */
#include "engine/platform/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr int kSilentChunkFrames = 1024;
constexpr double kSilentMaxPumpSeconds = 10.0;
}  // namespace

bool SilentAudioDevice::Open(const AudioFormat& wanted, AudioMixCallback callback, AudioFormat& obtained,
                             std::string& error) {
    (void)error;
    format_.sampleRate = std::max(wanted.sampleRate, 1);
    format_.channels = std::max(wanted.channels, 1);
    obtained = format_;
    callback_ = std::move(callback);
    scratch_.assign(static_cast<std::size_t>(kSilentChunkFrames * format_.channels), 0.0f);
    carried_ = 0;
    return true;
}

void SilentAudioDevice::Close() {
    callback_ = nullptr;
}

void SilentAudioDevice::Pump(double realDeltaSeconds) {
    if (!callback_ || !std::isfinite(realDeltaSeconds) || realDeltaSeconds <= 0)
        return;
    // Time beyond the cap is dropped, not carried over: a 60 s stall at 48 kHz mixes 480000
    // frames.
    const double exact = std::min(realDeltaSeconds, kSilentMaxPumpSeconds) * format_.sampleRate + carried_;
    // A hair of tolerance so that 1/60 s at 48 kHz gives 800 frames every frame, not 799 and 801.
    auto frames = static_cast<long long>(std::floor(exact + 1e-6));
    // The tolerance can round up past the exact value, so the remainder is kept from going
    // negative.
    carried_ = std::max(0.0, exact - static_cast<double>(frames));
    while (frames > 0) {
        // The buffer holds one chunk, so 2500 frames go out as 1024, 1024 and 452.
        const int chunk = static_cast<int>(std::min<long long>(frames, kSilentChunkFrames));
        std::fill(scratch_.begin(), scratch_.end(), 0.0f);
        callback_(scratch_.data(), chunk);
        frames -= chunk;
    }
}

}  // namespace Engine
