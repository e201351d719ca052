#pragma once
// The desktop's sound output: an SDL audio device (the core audio API) that asks for 32-bit float
// frames and runs our mixer in SDL's audio callback, on SDL's audio thread. Pump does nothing: the
// device pulls sound as it needs it.

#include <cstdint>

#include "engine/platform/AudioDevice.h"

namespace Engine {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the system's default output; the rate and channel count may differ from `wanted`
    // (reported in `obtained`). False with SDL's reason when there is no output.
    bool Open(const AudioFormat& wanted, AudioMixCallback callback, AudioFormat& obtained,
              std::string& error) override;
    void Close() override;
    void Pump(double realDeltaSeconds) override { (void)realDeltaSeconds; }

private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    AudioMixCallback callback_;
    std::uint32_t device_ = 0;
    int channels_ = 2;
    bool subsystemStarted_ = false;
};

}  // namespace Engine
