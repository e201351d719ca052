/*
 * Plays the mixer's sound through an SDL device, with Fill running on SDL's audio thread. Open
 * refuses a format outside its limits instead of adjusting it, then keeps the format SDL really
 * gave, which may have another rate or channel count. Code on other threads that changes what the
 * mixer reads must do so between LockMixing and UnlockMixing.
 */
#include "backends/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <cstring>

namespace Engine {

SdlAudioOutput::~SdlAudioOutput() {
    Close();
}

bool SdlAudioOutput::Open(const AudioFormat& wanted, AudioMixCallback mix, std::string& error) {
    Close();
    if (wanted.sampleRate < 1 || wanted.channels < 1 || wanted.channels > 8) {
        error = "the sample rate must be at least 1 and the channel count 1 to 8";
        return false;
    }
    if (!mix) {
        error = "no mixing callback was given";
        return false;
    }
    // Audio that is already running is used as it is; the flag records a start made here, so Close
    // gives back just what Open took.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("SDL audio cannot start: ") + SDL_GetError();
            return false;
        }
        startedSubsystem_ = true;
    }
    mix_ = std::move(mix);
    SDL_AudioSpec want{};
    want.freq = wanted.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(wanted.channels);
    want.samples = 1024;
    want.callback = [](void* self, Uint8* stream, int bytes) { Fill(self, stream, bytes); };
    want.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        error = std::string("no sound device could be opened: ") + SDL_GetError();
        mix_ = nullptr;
        return false;
    }
    // SDL opens the device paused, so Fill cannot run before format_ holds the channel count it
    // divides by.
    format_ = AudioFormat{got.freq, got.channels};
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (device_ != 0) {
        // Returns once the callback has finished, so it never runs after Close.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    // Cleared after the device is closed, because until then Fill may be reading both fields on
    // the audio thread.
    mix_ = nullptr;
    format_ = AudioFormat{};
    if (startedSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
    }
}

void SdlAudioOutput::LockMixing() {
    // SDL holds the callback off while this lock is held, so keep it short or the sound breaks up.
    // Without a device there is no callback to hold off.
    if (device_ != 0)
        SDL_LockAudioDevice(device_);
}

void SdlAudioOutput::UnlockMixing() {
    if (device_ != 0)
        SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    // A buffer of 4096 bytes is 1024 frames in mono and 512 in stereo. It was silenced above, so
    // it stays silent when there is no mixer.
    const auto channels = static_cast<std::size_t>(output.format_.channels > 0 ? output.format_.channels : 1);
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * channels);
    if (output.mix_ && frames > 0) {
        // The buffer is float-aligned: SDL allocates it for AUDIO_F32 samples.
        output.mix_(reinterpret_cast<float*>(stream), frames);
    }
}

}  // namespace Engine
