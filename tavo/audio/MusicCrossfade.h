#pragma once
// MusicCrossfade: the second channel of a music or ambience engine, on a child object. During a
// crossfade it takes over the outgoing track (clip, group, volume and play position) and fades it
// out linearly while the engine's own channel fades the new track in.

#include "engine/core/Component.h"

namespace Engine {
class AudioChannel;
}

namespace Tavo {

class MusicCrossfade final : public Engine::Component {
public:
    bool isFadingOut = false;
    float fadeTime = 0.0f;
    float originalFadeTime = 0.0f;
    float originalVolume = 0.0f;
    bool isPlaying = false;

    Engine::AudioChannel* Channel();
    // Stops, then (with a clip on `source` and a fade above 0) copies it and fades it out.
    void FadeOut(Engine::AudioChannel& source, float fadeTime, bool playWhilePaused);
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    // Called by the engine once per frame with its step.
    void UpdateCrossfade(float step);

private:
    Engine::AudioChannel* channel_ = nullptr;
};

}  // namespace Tavo
