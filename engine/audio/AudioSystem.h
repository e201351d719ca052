#pragma once
// The runtime's sound: the output device, our mixer, and the per-frame exchange between the
// channels (main thread) and the mixer (the device's thread). Reached through Runtime::Audio().
//
// Each frame:
//   PollInput   the mixer's latest report is read and every enabled channel's state (playing,
//               position, ended) brought up to date from it
//   EndOfFrame  the channels' requests and changed settings become mixer commands, voices of
//               channels that are gone are released, mixer snapshot transitions advance by the
//               frame's real time, and the device is pumped
// Sound follows real time: the time scale does not slow it; the global pause holds it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/VoiceMixer.h"
#include "engine/core/Handle.h"
#include "engine/platform/AudioDevice.h"

namespace Engine {

class AudioChannel;
class AudioMixer;
class FrameDriver;

class AudioSystem {
public:
    // Starts with the silent device at 48 kHz stereo.
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Closes the current device and opens `device` (owned). When it cannot be opened, a warning
    // names the reason and the silent device is used instead. Returns whether `device` opened.
    // Runtime::InstallPlatform calls it with the platform's device; tests may give their own.
    bool SetDevice(std::unique_ptr<AudioDevice> device, const AudioFormat& wanted = {});
    const AudioFormat& Format() const { return mixer_.Format(); }

    // Adds the two frame steps above to `driver`, whose clock gives the frames' real durations.
    void AddFrameSteps(FrameDriver& driver);

    // The global pause of listening: every channel without playWhilePaused is held (and reads as
    // not playing) until it is lifted; those with it play on.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    // Device frames mixed so far, as of the last report.
    std::int64_t FramesMixed() const { return report_.framesMixed; }
    // One-shots sounding, as of the last report.
    int OneShotsPlaying() const { return report_.oneShotsPlaying; }

    // The two frame steps, for drivers of their own (tests).
    void BeginFrame();
    void EndFrame(double realDeltaSeconds);

private:
    struct TrackedVoice {
        VoiceId voice;
        Handle<AudioChannel> channel;
    };
    void ApplyReport(AudioChannel& channel);
    void Collect(AudioChannel& channel);
    VoiceParams ParamsFor(AudioChannel& channel);
    std::unique_ptr<VoiceSource> SourceFor(const AudioClip& clip, const AudioChannel& channel);
    void ReleaseGoneVoices();
    void CloseDevice();

    VoiceMixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    std::atomic<bool> deviceReady_{
        false};  // the mixer's format is set; until then the callback gives silence
    MixerReport report_;
    std::vector<VoiceCommand> commands_;
    std::vector<TrackedVoice> tracked_;
    std::vector<AudioMixer*> mixersAdvanced_;
    VoiceId nextVoice_ = 0;
    bool paused_ = false;
};

}  // namespace Engine
