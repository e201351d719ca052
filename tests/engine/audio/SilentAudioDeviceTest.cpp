// The silent device mixes exactly the frames each pump's duration holds, carrying fractions over,
// so that positions follow the frame clock in every run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/SilentAudioDevice.h"

namespace Engine {
namespace {

class SilentAudioDeviceTest : public ::testing::Test {
protected:
    SilentAudioDeviceTest() {
        AudioFormat obtained;
        std::string error;
        EXPECT_TRUE(device.Open(
            AudioFormat{48000, 2},
            [this](float* out, int count) {
                for (int i = 0; i < count * 2; ++i) {
                    if (out[i] != 0.0f)
                        dirty = true;
                    out[i] = 1.0f;  // the next call must get silence again
                }
                frames += count;
            },
            obtained, error));
        EXPECT_EQ(obtained.sampleRate, 48000);
    }
    SilentAudioDevice device;
    long long frames = 0;
    bool dirty = false;
};

TEST_F(SilentAudioDeviceTest, EachPumpMixesTheFramesItsDurationHolds) {
    device.Pump(1.0 / 60.0);
    EXPECT_EQ(frames, 800);
    for (int i = 0; i < 59; ++i)
        device.Pump(1.0 / 60.0);
    EXPECT_EQ(frames, 48000);
    frames = 0;
    for (int i = 0; i < 7; ++i)
        device.Pump(1.0 / 7.0);  // 6857.14... frames each: fractions carry
    EXPECT_EQ(frames, 48000);
    EXPECT_FALSE(dirty);
}

TEST_F(SilentAudioDeviceTest, OddDurationsMixNothingOrAtMostTenSeconds) {
    for (double odd :
         {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        device.Pump(odd);
    EXPECT_EQ(frames, 0);
    device.Pump(100.0);
    EXPECT_EQ(frames, 480000);
    device.Close();
    device.Pump(1.0);
    EXPECT_EQ(frames, 480000);
}

}  // namespace
}  // namespace Engine
