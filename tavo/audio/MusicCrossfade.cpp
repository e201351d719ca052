/*
 * Plays out a copy of the outgoing track on a separate channel. FadeOut reads everything from the
 * source channel, so it has to run before that channel gets its next clip. UpdateCrossfade then
 * lowers the volume until the time is used up, and Stop clears the state.
 */
#include "tavo/audio/MusicCrossfade.h"

#include "engine/audio/AudioChannel.h"
#include "engine/core/SceneObject.h"

namespace Tavo {

Engine::AudioChannel* MusicCrossfade::Channel() {
    if (channel_ == nullptr) {
        channel_ = GetComponent<Engine::AudioChannel>();
        if (channel_ == nullptr)
            channel_ = GetSceneObject().AddComponent<Engine::AudioChannel>();
        channel_->playOnStart = false;
    }
    return channel_;
}

void MusicCrossfade::FadeOut(Engine::AudioChannel& source, float time, bool playWhilePaused) {
    Stop();
    if (source.GetClip() == nullptr || !(time > 0.0f))
        return;
    Engine::AudioChannel* channel = Channel();
    channel->playWhilePaused = playWhilePaused;
    channel->SetClip(source.GetClip());
    channel->outputMixer = source.outputMixer;
    channel->outputGroup = source.outputGroup;
    channel->volume = source.volume;
    channel->loop = false;
    // Carries on from the source's current sample, so the track does not jump at the handover.
    channel->SetTimeSamples(source.GetTimeSamples());
    channel->Play();
    originalVolume = source.volume;
    fadeTime = originalFadeTime = time;
    isFadingOut = true;
    isPlaying = true;
}

void MusicCrossfade::Stop() {
    isFadingOut = false;
    isPlaying = false;
    fadeTime = 0.0f;
    if (Engine::AudioChannel* channel = Channel())
        channel->Stop();
}

void MusicCrossfade::UpdateCrossfade(float step) {
    if (!isFadingOut)
        return;
    fadeTime -= step;
    if (fadeTime <= 0.0f || !(originalFadeTime > 0.0f)) {
        Stop();
        return;
    }
    // With a 2 s fade from volume 0.8, 0.5 s left gives 0.5 / 2 * 0.8 = 0.2.
    Channel()->volume = fadeTime / originalFadeTime * originalVolume;
}

}  // namespace Tavo
