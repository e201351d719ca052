#pragma once
// The decibel scale of mixer parameters. A volume factor v above 0 is 20 * log10(v) decibels; a
// factor of 0 (or below) is the floor, -80 dB, which is silence.

namespace Engine {

inline constexpr float kSilenceDecibels = -80.0f;
inline constexpr float kMaxDecibels = 20.0f;

// 20 * log10(volume) for a volume above 0, else -80; never below -80.
float VolumeToDecibels(float volume);
// The gain factor of `decibels` (10 ^ (dB / 20)); 0 at or below -80 dB, and never above +20 dB's.
// Non-finite input counts as silence.
float DecibelsToGain(float decibels);

}  // namespace Engine
