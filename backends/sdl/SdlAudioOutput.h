#pragma once
// The desktop sound device: SDL's audio output in 32-bit float, mixing on SDL's audio thread.
// Opening starts SDL's audio subsystem when needed; a machine without a sound device fails to open
// with SDL's reason, and the mixer then has nothing to play into.

#include <cstdint>

#include "engine/platform/AudioOutput.h"

namespace Engine {

class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool Open(const AudioFormat& wanted, AudioMixCallback mix, std::string& error) override;
    void Close() override;
    bool IsOpen() const override { return device_ != 0; }
    AudioFormat Format() const override { return format_; }
    bool MixesOnItsOwnThread() const override { return true; }
    void LockMixing() override;
    void UnlockMixing() override;
    void Pump(double) override {}

private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    AudioFormat format_;
    AudioMixCallback mix_;
    bool startedSubsystem_ = false;
};

}  // namespace Engine
