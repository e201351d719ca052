#pragma once
// The silent output: no sound leaves the machine, but every frame Pump mixes exactly as many
// frames as the frame's real duration holds (fractions carried over), on the main thread, so play
// positions advance with the frame clock. With a fixed frame time (the headless backend) every run
// is the same to the sample. It is also what the audio system uses when no other output could be
// opened.

#include <vector>

#include "engine/platform/AudioDevice.h"

namespace Engine {

class SilentAudioDevice final : public AudioDevice {
public:
    bool Open(const AudioFormat& wanted, AudioMixCallback callback, AudioFormat& obtained,
              std::string& error) override;
    void Close() override;
    // Mixes the frames `realDeltaSeconds` holds at the sample rate (at most 10 s' worth at once;
    // negative or non-finite durations mix nothing).
    void Pump(double realDeltaSeconds) override;

private:
    AudioMixCallback callback_;
    AudioFormat format_;
    std::vector<float> scratch_;
    double carried_ = 0;  // fraction of a frame owed from earlier pumps
};

}  // namespace Engine
