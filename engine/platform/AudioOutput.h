#pragma once
// The sound device, as a backend provides it. The engine's mixer (engine/audio) opens it with the
// format it wants and a callback that fills interleaved float frames; the device calls the callback
// whenever it needs more sound. A desktop device calls it on its own audio thread; a device that
// mixes on the main thread (the headless one, a web page) calls it from Pump, once per frame, with
// exactly as many frames as the frame's time holds, so tests hear the same thing every run.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

struct AudioFormat {
    int sampleRate = 48000;  // frames per second
    int channels = 2;        // samples per frame, interleaved (left, right)
};

// Fills `frames` frames (frames x channels floats, nominally -1..1) at `out`. Whatever it leaves is
// played as silence.
using AudioMixCallback = std::function<void(float* out, std::size_t frames)>;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Opens the device and starts calling `mix`. A device already open is closed first. False, with
    // `error` saying why, when there is no device or it refuses the format; the wanted format is
    // a wish: Format() tells what was opened. A sample rate or channel count below 1 is refused.
    virtual bool Open(const AudioFormat& wanted, AudioMixCallback mix, std::string& error) = 0;
    // Stops calling the callback; once Close returns it is never called again. Closing a closed
    // device does nothing.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // The format opened; the default format while closed.
    virtual AudioFormat Format() const = 0;
    // True when the callback runs on a thread of its own (then the mixer guards what it shares
    // with LockMixing), false when Pump calls it on the main thread.
    virtual bool MixesOnItsOwnThread() const = 0;
    // Holds the callback off while the main thread changes what it mixes; no-ops for a device that
    // mixes on the main thread.
    virtual void LockMixing() {}
    virtual void UnlockMixing() {}
    // Called by the backend after every frame with the frame's real duration. A device that mixes on
    // the main thread calls the callback here for the frames due (fractions of a frame carry over
    // to the next call); a device with its own thread does nothing.
    virtual void Pump(double seconds) = 0;
};

// A device that plays nothing but keeps time: while open, each Pump mixes the frames due into a
// buffer that is then dropped, so play positions advance exactly with the frame clock. The
// headless backend's device and the default of every platform.
class SilentAudioOutput final : public AudioOutput {
public:
    bool Open(const AudioFormat& wanted, AudioMixCallback mix, std::string& error) override;
    void Close() override;
    bool IsOpen() const override { return static_cast<bool>(mix_); }
    AudioFormat Format() const override { return format_; }
    bool MixesOnItsOwnThread() const override { return false; }
    void Pump(double seconds) override;

    // Frames handed to the callback since Open.
    std::size_t FramesMixed() const { return framesMixed_; }

private:
    AudioFormat format_;
    AudioMixCallback mix_;
    double pendingFrames_ = 0;
    std::size_t framesMixed_ = 0;
    std::vector<float> buffer_;
};

}  // namespace Engine
