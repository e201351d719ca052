/*
 * Converts between linear volume factors and decibels, treating everything at or below the floor
 * as silence.
 */
#include "engine/audio/AudioDecibels.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float VolumeToDecibels(float volume) {
    // Written as a negated test so that NaN also lands on the floor.
    if (!(volume > 0.0f))
        return kSilenceDecibels;
    return std::max(kSilenceDecibels, 20.0f * std::log10(volume));
}

float DecibelsToGain(float decibels) {
    if (!std::isfinite(decibels) || decibels <= kSilenceDecibels)
        return 0.0f;
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

}  // namespace Engine
