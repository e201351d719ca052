// The decibel scale of mixer parameters against its formula: 20 * log10(volume), -80 dB floor.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioDecibels.h"

namespace Engine {
namespace {

// 1e-4 is where the formula itself reaches the floor: 20 * log10(1e-4) = -80. 1e-6 would give -120
// and is held at -80. Zero, negative and NaN volumes have no finite logarithm and are expected at
// the floor too.
TEST(AudioDecibels, VolumeToDecibelsFollowsTheFormulaWithAFloor) {
    const struct {
        float volume;
        float decibels;
    } cases[] = {{1.0f, 0.0f},    {0.5f, -6.0206f}, {0.1f, -20.0f},
                 {2.0f, 6.0206f}, {1e-4f, -80.0f},  {1e-6f, -80.0f},
                 {0.0f, -80.0f},  {-1.0f, -80.0f},  {std::numeric_limits<float>::quiet_NaN(), -80.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(VolumeToDecibels(c.volume), c.decibels, 1e-3f) << c.volume;
}

// Gains stop at 10 (+20 dB), so 40 dB also gives 10, while infinity counts as silence. At -79.9 dB
// the expected 1.0116e-4 is just above the tolerance, so a gain of 0 there would fail.
TEST(AudioDecibels, DecibelsToGainIsTheInverseAndSilentAtTheFloor) {
    const struct {
        float decibels;
        float gain;
    } cases[] = {{0.0f, 1.0f},   {-6.0206f, 0.5f}, {-20.0f, 0.1f},
                 {20.0f, 10.0f}, {40.0f, 10.0f},   {-79.9f, 1.0116e-4f},
                 {-80.0f, 0.0f}, {-200.0f, 0.0f},  {std::numeric_limits<float>::infinity(), 0.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels;
    for (float volume : {0.25f, 0.8f, 1.0f})
        EXPECT_NEAR(DecibelsToGain(VolumeToDecibels(volume)), volume, 1e-5f);
}

}  // namespace
}  // namespace Engine
