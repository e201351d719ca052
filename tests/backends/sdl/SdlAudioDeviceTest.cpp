// The SDL sound output on SDL's dummy audio driver (no sound card needed): it opens, runs our
// mixer from SDL's audio thread, and stops calling it once closed; a channel's position then moves
// with real time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "backends/sdl/SdlAudioDevice.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { SDL_setenv("SDL_AUDIODRIVER", "", 1); }

    // Waits up to two seconds for `done`.
    template <class F>
    static bool WaitFor(F done) {
        for (int i = 0; i < 200 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }
};

TEST_F(SdlAudioDeviceTest, RunsTheCallbackOnItsThreadUntilClosed) {
    SdlAudioDevice device;
    std::atomic<long> frames{0};
    std::atomic<bool> silentBuffers{true};
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> onAnotherThread{true};
    AudioFormat obtained;
    std::string error;
    ASSERT_TRUE(device.Open(
        AudioFormat{48000, 2},
        [&](float* out, int count) {
            if (std::this_thread::get_id() == mainThread)
                onAnotherThread = false;
            for (int i = 0; i < count * 2; ++i) {
                if (out[i] != 0.0f)
                    silentBuffers = false;
            }
            frames += count;
        },
        obtained, error))
        << error;
    EXPECT_GT(obtained.sampleRate, 0);
    EXPECT_GT(obtained.channels, 0);
    EXPECT_TRUE(WaitFor([&] { return frames.load() > 0; }));
    device.Close();
    const long atClose = frames.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(frames.load(), atClose);
    EXPECT_TRUE(onAnotherThread.load());
    EXPECT_TRUE(silentBuffers.load());
    device.Close();  // a second close is harmless
}

TEST_F(SdlAudioDeviceTest, AChannelsPositionMovesWithRealTime) {
    {
        AudioSystem audio;
        ASSERT_TRUE(audio.SetDevice(std::make_unique<SdlAudioDevice>()));
        auto clip = AudioClip::FromSamples(std::vector<float>(48000 * 4, 0.1f), 1, 48000);
        auto* channel = World::Instance().CreateObject("Music")->AddComponent<AudioChannel>();
        channel->SetClip(clip.get());
        channel->Play();
        audio.EndFrame(0.01);
        EXPECT_TRUE(WaitFor([&] {
            audio.BeginFrame();
            return channel->GetTimeSamples() > 0;
        }));
        EXPECT_TRUE(channel->IsPlaying());
        World::Instance().Reset();
    }
}

}  // namespace
}  // namespace Engine
