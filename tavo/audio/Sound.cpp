/*
 * Drives one audio channel's playback and volume, including fades, gradual level changes and
 * pausing. The play and fade methods set up state; _Update then handles the pause, obtains a time
 * step and hands it to UpdateVolume, which writes the channel's volume. maxVolume is the level
 * aimed for, and smoothVolume follows it gradually outside fades. A positive fadeTime marks a fade
 * in progress. OnEnable registers with the state handler and the volume event, and OnDisable
 * undoes both.
 */
#include "tavo/audio/Sound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioChannel.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "tavo/audio/SoundVolumes.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {
namespace {

bool SoundGameIsPaused() {
    StateHandler* stateHandler = KickStarter::stateHandler();
    return stateHandler != nullptr && stateHandler->IsPaused();
}

// A fade progress (0..1, above 1 once over); a fade of length 0 is over at once.
float SoundFadeProgress(float length, float remaining) {
    if (!(length > 0.0f))
        return 2.0f;
    // With a length of 2 s and 0.5 s remaining this gives 0.75; an overshoot to -0.1 s gives 1.05.
    return (length - remaining) / length;
}

}  // namespace

Engine::AudioChannel* Sound::Channel() {
    if (!channelFetched_) {
        channel_ = GetComponent<Engine::AudioChannel>();
        // Only a successful lookup is remembered, so a channel added to the object later is still
        // found.
        channelFetched_ = channel_ != nullptr;
        if (channel_ != nullptr) {
            channel_->playOnStart = false;
            channel_->playWhilePaused = playWhilePaused;
        }
    }
    return channel_;
}

void Sound::RaisePlay(float fadeInTime) {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnPlaySound(this, channel_, channel_ ? channel_->GetClip() : nullptr, fadeInTime);
}

void Sound::RaiseStop(float fadeOutTime) {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnStopSound(this, channel_, channel_ ? channel_->GetClip() : nullptr, fadeOutTime);
}

void Sound::Play() {
    Engine::AudioChannel* channel = Channel();
    if (channel == nullptr)
        return;
    // Cancels a running fade, which UpdateVolume would otherwise carry on over the new playback.
    fadeTime = 0.0f;
    SetMaxVolume();
    // Playback starts at the smoothed level, which UpdateVolume then moves towards the maximum
    // just computed.
    channel->volume = smoothVolume;
    channel->Play();
    RaisePlay(0.0f);
}

void Sound::Play(bool loop) {
    PlayAtPoint(loop, 0);
}

void Sound::Play(Engine::AudioClip* clip, bool loop, int timeSamples) {
    Engine::AudioChannel* channel = Channel();
    if (channel == nullptr)
        return;
    channel->SetClip(clip);
    PlayAtPoint(loop, timeSamples);
}

void Sound::PlayAtPoint(bool loop, int samplePoint) {
    Engine::AudioChannel* channel = Channel();
    if (channel == nullptr)
        return;
    channel->loop = loop;
    channel->SetTimeSamples(std::max(samplePoint, 0));
    Play();
}

void Sound::Interact() {
    Engine::AudioChannel* channel = Channel();
    // Keeps the channel's loop setting but restarts at sample 0, even when the sound is already
    // playing.
    if (channel != nullptr)
        Play(channel->loop);
}

void Sound::TurnOn() {
    Interact();
}

void Sound::FadeIn(float time, bool loop, int timeSamples) {
    Engine::AudioChannel* channel = Channel();
    if (channel == nullptr || channel->GetClip() == nullptr)
        return;
    if (!(time > 0.0f)) {
        PlayAtPoint(loop, timeSamples);
        SnapSmoothVolume();
        return;
    }
    channel->loop = loop;
    fadeTime = originalFadeTime = time;
    fadeType = FadeType::fadeIn;
    SetMaxVolume();
    // Silenced before the channel starts, so nothing is heard at the old volume until UpdateVolume
    // begins to raise it.
    channel->volume = 0.0f;
    channel->SetTimeSamples(std::max(timeSamples, 0));
    channel->Play();
    RaisePlay(time);
}

void Sound::FadeOut(float time) {
    Engine::AudioChannel* channel = Channel();
    if (time > 0.0f && channel != nullptr && channel->IsPlaying()) {
        fadeTime = originalFadeTime = time;
        fadeType = FadeType::fadeOut;
        SetMaxVolume();
        // Listeners get the stop event now with the fade length, and again with 0 when
        // UpdateVolume ends the fade through Stop.
        RaiseStop(time);
        return;
    }
    Stop();
}

void Sound::Stop() {
    // Cleared before the channel check, so the fade state is reset even without a channel.
    fadeTime = 0.0f;
    Engine::AudioChannel* channel = Channel();
    if (channel == nullptr)
        return;
    channel->Stop();
    RaiseStop(0.0f);
}

void Sound::SetMaxVolume() {
    maxVolume = SoundVolumes::MaxVolume(soundType, relativeVolume, otherVolume);
}

void Sound::SetFinalVolume() {
    // Multiplies in place, so maxVolume must be freshly computed before each call. With a ducking
    // factor of 0.5, a second call in a row would take 0.8 to 0.4 and then to 0.2.
    maxVolume *= SoundVolumes::Ducking(soundType);
}

void Sound::SetVolume(float volume) {
    // With mixer groups in control the given volume is replaced by 1, leaving relativeVolume and
    // ducking to set the level.
    if (SoundVolumes::State().volumeControl == VolumeControl::MixerGroups)
        volume = 1.0f;
    otherVolume = SoundVolumes::Clamp(volume);
    maxVolume = SoundVolumes::Clamp(relativeVolume) * otherVolume;
    SetFinalVolume();
}

void Sound::ChangeRelativeVolume(float newRelativeVolume, float changeTime) {
    newRelativeVolume = SoundVolumes::Clamp(newRelativeVolume);
    if (changeTime > 0.0f) {
        targetRelativeVolume = newRelativeVolume;
        relativeChangeTime = originalRelativeChangeTime = changeTime;
        // A change that interrupts another one starts from the level reached so far, so the volume
        // does not jump.
        originalRelativeVolume = relativeVolume;
        return;
    }
    relativeChangeTime = 0.0f;
    relativeVolume = newRelativeVolume;
    SetMaxVolume();
}

void Sound::SetSmoothVolume(float step) {
    if (std::fabs(smoothVolume - maxVolume) < 1e-4f)
        return;
    if (smoothUpdateSpeed <= 0.0f) {
        smoothVolume = maxVolume;
        return;
    }
    // The clamp keeps a long frame from overshooting the target. A step of 0.02 s at speed 20
    // gives 0.4, which moves a level of 0.5 with a target of 1 to 0.7.
    const float t = std::clamp(step * smoothUpdateSpeed, 0.0f, 1.0f);
    smoothVolume = std::clamp(smoothVolume + (maxVolume - smoothVolume) * t, 0.0f, 1.0f);
}

bool Sound::IsPlaying() {
    Engine::AudioChannel* channel = Channel();
    if (channel == nullptr)
        return false;
    // During a pause that holds this sound, a position past the start also counts as playing, so a
    // track halted midway is not taken for a finished one.
    if (SoundGameIsPaused() && !playWhilePaused)
        return channel->GetTimeSamples() > 0 || channel->IsPlaying();
    return channel->IsPlaying();
}

bool Sound::IsPlaying(const Engine::AudioClip* clip) {
    Engine::AudioChannel* channel = Channel();
    return channel != nullptr && clip != nullptr && channel->GetClip() == clip && IsPlaying();
}

void Sound::EndOld(SoundType type, const Sound* ignoreSound) {
    // A sound already fading out is left alone. A new fade would start again from maxVolume and
    // make it louder for a moment.
    if (soundType == type && this != ignoreSound && IsPlaying() && !IsFadingOut())
        FadeOut(0.1f);
}

float Sound::FrameStep() const {
    if (SoundGameIsPaused()) {
        // A negative step tells _Update to leave the volume untouched, so fades stand still during
        // the pause. Sounds that play on use the fixed step instead of the frame time.
        if (!playWhilePaused)
            return -1.0f;
        return static_cast<float>(Engine::Time::FixedStep());
    }
    return static_cast<float>(Engine::Time::DeltaTime());
}

void Sound::UpdateVolume(float step) {
    // Handled before the fade, so that the fade below already scales the updated maxVolume.
    if (relativeChangeTime > 0.0f) {
        relativeChangeTime -= step;
        const float p = SoundFadeProgress(originalRelativeChangeTime, relativeChangeTime);
        // Going from 1 to 0.5 over 2 s, 0.5 s left means p = 0.75 and a level of 0.25 * 1 + 0.75 *
        // 0.5 = 0.625. The end takes the target itself, so no overshoot gets in.
        relativeVolume = relativeChangeTime <= 0.0f
                             ? targetRelativeVolume
                             : (1.0f - p) * originalRelativeVolume + p * targetRelativeVolume;
        if (relativeChangeTime <= 0.0f)
            relativeChangeTime = 0.0f;
        SetMaxVolume();
    }
    Engine::AudioChannel* channel = Channel();
    if (channel == nullptr)
        return;
    if (fadeTime > 0.0f && channel->IsPlaying()) {
        fadeTime -= step;
        // A fade scales the full maximum and bypasses the smoothing. When it ends, smoothVolume is
        // already in place and no second glide follows.
        smoothVolume = maxVolume;
        const float p = SoundFadeProgress(originalFadeTime, fadeTime);
        if (fadeType == FadeType::fadeOut) {
            if (p >= 1.0f) {
                channel->volume = 0.0f;
                // Stop also zeroes fadeTime, so the next update takes the path without a fade and
                // sets the channel back to smoothVolume, ready for another play.
                Stop();
            } else {
                channel->volume = (1.0f - p) * smoothVolume;
            }
        } else if (p >= 1.0f) {
            channel->volume = smoothVolume;
            fadeTime = 0.0f;
        } else {
            channel->volume = p * smoothVolume;
        }
        return;
    }
    SetSmoothVolume(step);
    channel->volume = smoothVolume;
}

void Sound::HoldWhilePaused() {
    Engine::AudioChannel* channel = Channel();
    if (channel == nullptr)
        return;
    const bool hold = SoundGameIsPaused() && !playWhilePaused;
    // The flag records that the pause was made here, so a channel paused by other code is not
    // resumed when the game continues.
    if (hold && !heldByPause_ && channel->IsPlaying()) {
        channel->Pause();
        heldByPause_ = true;
    } else if (!hold && heldByPause_) {
        heldByPause_ = false;
        // A channel that was stopped or restarted in the meantime is no longer paused and is left
        // as it is.
        if (channel->IsPaused())
            channel->UnPause();
    }
}

void Sound::_Update() {
    SoundVolumes::RefreshSpeechDucking();
    // Must come before the early return below, which is taken in the very frames where the channel
    // has to be paused.
    HoldWhilePaused();
    const float step = FrameStep();
    if (step < 0.0f)
        return;
    UpdateVolume(step);
}

void Sound::OnChangeVolume(SoundType type, float volume) {
    (void)volume;
    if (type != soundType)
        return;
    Engine::AudioChannel* channel = Channel();
    if (channel == nullptr) {
        TavoDebug::LogWarning(
            "Sound object " + GetSceneObject().GetName() + " has no audio source component.", this);
        return;
    }
    channel->playWhilePaused = playWhilePaused;
    // The volume passed in is not used; the level is computed afresh, and smoothVolume jumps to it
    // so that the change does not glide in.
    SetMaxVolume();
    smoothVolume = maxVolume;
}

void Sound::OnEnable() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Register(this);
    EventManager::OnChangeVolume.Subscribe(this, &Sound::OnChangeVolume);
    SetMaxVolume();
    // Starts level with the maximum, so an enabled sound does not drift up or down from an old
    // value.
    smoothVolume = maxVolume;
}

void Sound::OnDisable() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Unregister(this);
    EventManager::OnChangeVolume.Unsubscribe(this, &Sound::OnChangeVolume);
}

void Sound::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    // Only these settings are exposed as data; fade progress, otherVolume and the computed levels
    // are runtime state.
    visitor.Field("soundType", soundType);
    visitor.Field("playWhilePaused", playWhilePaused);
    visitor.Field("relativeVolume", relativeVolume);
    visitor.Field("surviveSceneChange", surviveSceneChange);
    visitor.Field("smoothUpdateSpeed", smoothUpdateSpeed);
}

}  // namespace Tavo
