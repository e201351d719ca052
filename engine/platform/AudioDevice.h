#pragma once
// The audio output a backend provides (PlatformServices::CreateAudioDevice; the engine's mixer,
// engine/audio/AudioSystem.h, owns and drives it): it is opened with a wanted format and a mixing callback
// that fills interleaved float frames, and closed again. A device with its own thread (the desktop
// one) calls the callback from that thread whenever it needs sound; a device without one (the
// headless one) calls it from Pump, on the main thread, for exactly the frames the frame clock
// says have passed.

#include <functional>
#include <string>

namespace Engine {

struct AudioFormat {
    int sampleRate = 48000;  // frames per second
    int channels = 2;        // interleaved samples per frame
};

// Fills `frames` frames of interleaved samples (the obtained format's channel count) at `out`,
// which the device hands over filled with silence. May run on another thread than the main one,
// and already while Open is running; it must not block for long.
using AudioMixCallback = std::function<void(float* out, int frames)>;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts the output. `obtained` receives the format the device really runs at (it may differ
    // from `wanted`). False, with `error` saying why, when there is no output; the callback is then
    // never called.
    virtual bool Open(const AudioFormat& wanted, AudioMixCallback callback, AudioFormat& obtained,
                      std::string& error) = 0;
    // Stops the output; once it returns the callback runs no more. Closing a closed device is a no-op.
    virtual void Close() = 0;
    // Called on the main thread once per frame, after the frame's sound commands were handed over,
    // with the frame's real (unscaled) duration.
    virtual void Pump(double realDeltaSeconds) = 0;
};

}  // namespace Engine
