#pragma once
// Our mixer: sums every playing voice into the device's interleaved float frames, resampling each
// clip to the device rate times its pitch (linear interpolation), with its gain, loop and pause.
//
// Threads: Submit and ReadReport run on the main thread; Mix runs wherever the device calls it
// (the desktop's audio thread, or the main thread for the silent device). The two sides meet only
// through two short mutex-guarded hand-overs: the commands waiting to be applied, and the latest
// report. Sources of voices that are done are handed back to the main thread to be freed there.
// Mix never throws: a failure inside it yields silence for that block. At most 256 voices sound at
// once; one-shots beyond that are dropped.

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/VoiceCommands.h"
#include "engine/platform/AudioDevice.h"

namespace Engine {

class VoiceMixer {
public:
    explicit VoiceMixer(AudioFormat format = {});
    ~VoiceMixer();
    VoiceMixer(const VoiceMixer&) = delete;
    VoiceMixer& operator=(const VoiceMixer&) = delete;

    // The device format; set it before the device starts calling Mix.
    void SetFormat(AudioFormat format);
    const AudioFormat& Format() const { return format_; }

    // Main thread: queues the commands (moved out of `commands`, which is left empty) for the next
    // Mix, which applies them in order before mixing.
    void Submit(std::vector<VoiceCommand>& commands);
    // Main thread: copies the latest report into `out` and frees the sources of finished voices.
    void ReadReport(MixerReport& out);

    // Device side: fills `frames` frames at `out`.
    void Mix(float* out, int frames) noexcept;

private:
    struct Voice;
    void Apply(VoiceCommand& command);
    Voice* Find(VoiceId id);
    void Retire(Voice& voice);
    void MixVoice(Voice& voice, float* out, int frames);
    void Publish();

    AudioFormat format_;
    // Mixing side only.
    std::vector<Voice> voices_;
    std::vector<VoiceCommand> applying_;
    std::vector<std::unique_ptr<VoiceSource>> retiring_;
    std::int64_t framesMixed_ = 0;
    // Shared, each under its mutex.
    std::mutex commandMutex_;
    std::vector<VoiceCommand> pending_;
    std::mutex reportMutex_;
    MixerReport report_;
    std::vector<std::unique_ptr<VoiceSource>> retired_;
    // Main thread only: the retired sources being freed (kept to reuse its storage).
    std::vector<std::unique_ptr<VoiceSource>> freeing_;
};

}  // namespace Engine
