/*
 * Connects the engine's mixing callback to SDL, which calls Fill on its audio thread when the
 * device wants more sound. Open stores what Fill reads before it unpauses the device, and Close
 * stops the device before it drops the callback. That order keeps the two threads apart without a
 * lock, so it must be kept.
 */
#include "backends/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Engine {

SdlAudioDevice::SdlAudioDevice() = default;

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::Open(const AudioFormat& wanted, AudioMixCallback callback, AudioFormat& obtained,
                          std::string& error) {
    // Any earlier device is closed first, so a failed Open leaves nothing playing.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    subsystemStarted_ = true;
    callback_ = std::move(callback);
    SDL_AudioSpec want{};
    want.freq = std::max(wanted.sampleRate, 1);
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(std::clamp(wanted.channels, 1, 8));
    want.samples = 1024;
    want.callback = [](void* self, Uint8* stream, int bytes) { Fill(self, stream, bytes); };
    want.userdata = this;
    SDL_AudioSpec have{};
    // The rate and channel count may differ from the request but the sample format may not, so
    // Fill can treat the buffer as floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        error = SDL_GetError();
        Close();
        return false;
    }
    channels_ = have.channels;
    obtained.sampleRate = have.freq;
    obtained.channels = have.channels;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device_ != 0) {
        // Waits for a running callback to return; none runs afterwards.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
    callback_ = nullptr;
}

void SdlAudioDevice::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    // With 2 channels, 8192 bytes are 2048 floats, or 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / std::max(device.channels_, 1);
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    if (!device.callback_)
        return;
    try {
        device.callback_(reinterpret_cast<float*>(stream), frames);
    } catch (...) {
        // An exception must not travel into SDL's C code, and a partly mixed buffer is replaced by
        // silence.
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
    }
}

}  // namespace Engine
