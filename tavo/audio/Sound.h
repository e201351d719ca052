#pragma once
// Sound: every sound the framework plays goes through one. It wraps the playback channel
// (Engine::AudioChannel) on its object and adds the volume model (relative volume that can glide,
// the option volume of its type, ducking while speech plays, smoothing) and timed fades.
//
// Fields (data names): soundType (SFX), playWhilePaused (false), relativeVolume (1),
// surviveSceneChange (false), smoothUpdateSpeed (20; 0 or less jumps).
// While the game is paused a sound without playWhilePaused holds (its channel pauses where it is
// and goes on afterwards); one with it keeps playing and updating on the fixed step.

#include "engine/core/Component.h"
#include "tavo/audio/SoundEnums.h"
#include "tavo/kernel/services/AudioServices.h"

namespace Engine {
class AudioChannel;
class AudioClip;
}  // namespace Engine

namespace Tavo {

class Sound : public Engine::Component, public ISound {
public:
    // Data fields.
    SoundType soundType = SoundType::SFX;
    bool playWhilePaused = false;
    float relativeVolume = 1.0f;
    bool surviveSceneChange = false;
    float smoothUpdateSpeed = 20.0f;

    // Runtime state.
    float maxVolume = 1.0f;
    float smoothVolume = 1.0f;
    float fadeTime = 0.0f;
    float originalFadeTime = 0.0f;
    FadeType fadeType = FadeType::fadeIn;
    float otherVolume = 1.0f;
    float originalRelativeVolume = 1.0f;
    float targetRelativeVolume = 1.0f;
    float relativeChangeTime = 0.0f;
    float originalRelativeChangeTime = 0.0f;

    // The playback channel on the same object (nullptr when there is none). On first fetch its
    // play-on-start flag is cleared and its pause flag follows playWhilePaused.
    Engine::AudioChannel* Channel();

    void Play();
    void Play(bool loop);
    void Play(Engine::AudioClip* clip, bool loop, int timeSamples);
    void PlayAtPoint(bool loop, int samplePoint);
    void Interact();
    void TurnOn();
    // A fade of 0 or less plays at once at full volume.
    void FadeIn(float fadeTime, bool loop, int timeSamples);
    // A fade of 0 or less (or a sound that does not play) stops at once.
    void FadeOut(float fadeTime);
    void TurnOff() { FadeOut(0.2f); }
    void Stop();
    void Kill() { Stop(); }

    void SetMaxVolume() override;
    void SetFinalVolume();
    void SetVolume(float volume);
    void ChangeRelativeVolume(float newRelativeVolume, float changeTime);
    void SetSmoothVolume(float step);
    void SnapSmoothVolume() { smoothVolume = maxVolume; }

    bool IsPlaying();
    bool IsPlaying(const Engine::AudioClip* clip);
    bool IsFading() const { return fadeTime > 0.0f; }
    bool IsFadingOut() const { return IsFading() && fadeType == FadeType::fadeOut; }
    // Fades this sound out over 0.1 s when it is of `type`, plays, is not `ignoreSound` and is not
    // already fading out.
    void EndOld(SoundType type, const Sound* ignoreSound);

    // The per-frame update (called by the main loop for every registered sound).
    void _Update() override;

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The step of this frame, or a negative value when the sound holds (paused game).
    float FrameStep() const;
    // One update of glide, fade and smoothing by `step` seconds.
    void UpdateVolume(float step);
    // While the game is paused a sound without playWhilePaused holds its channel where it is, and
    // lets it go on once the pause ends.
    void HoldWhilePaused();
    void RaisePlay(float fadeInTime);
    void RaiseStop(float fadeOutTime);

private:
    void OnChangeVolume(SoundType type, float volume);
    Engine::AudioChannel* channel_ = nullptr;
    bool channelFetched_ = false;
    bool heldByPause_ = false;
};

}  // namespace Tavo
