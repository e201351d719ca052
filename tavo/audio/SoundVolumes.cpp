/*
 * Works out how loud a sound may be from one static state, and passes option volumes on to mixer
 * groups. Option volumes enter through ApplyOptionVolume, which stores them clamped; MaxVolume
 * reads them back and multiplies in the ducking. RefreshSpeechDucking and ApplyOptionVolumes
 * finish by having the state handler recompute the registered sounds. An option volume acts in one
 * place: as a factor in MaxVolume under Sources, or as mixer decibels under MixerGroups.
 */
#include "tavo/audio/SoundVolumes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/audio/AudioDecibels.h"
#include "engine/audio/AudioMixer.h"
#include "engine/time/Time.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/SpeechServices.h"
#include "tavo/speech/SpeechManager.h"

namespace Tavo {

SoundVolumeState& SoundVolumes::State() {
    static SoundVolumeState state;
    return state;
}

void SoundVolumes::Reset() {
    // This also puts duckingCheckedFrame back to -1, so the next RefreshSpeechDucking looks again
    // even within a frame it had already checked.
    State() = SoundVolumeState{};
}

float SoundVolumes::Clamp(float volume, float fallback) {
    // NaN has to be caught first, because std::clamp compares false both ways and would hand it
    // back unchanged. Infinities need no such care and end at 0 or 1.
    if (std::isnan(volume))
        return std::clamp(std::isnan(fallback) ? 1.0f : fallback, 0.0f, 1.0f);
    return std::clamp(volume, 0.0f, 1.0f);
}

float SoundVolumes::OptionVolume(SoundType type) {
    const SoundVolumeState& state = State();
    switch (type) {
        case SoundType::SFX:
            return Clamp(state.sfxVolume, 0.9f);
        case SoundType::Music:
            return Clamp(state.musicVolume, 0.6f);
        case SoundType::Speech:
            return Clamp(state.speechVolume, 1.0f);
        case SoundType::Other:
            break;
    }
    return 1.0f;
}

float SoundVolumes::Ducking(SoundType type) {
    const SoundVolumeState& state = State();
    if (!state.speechAudioPlaying)
        return 1.0f;
    // The ducking value is the share taken away, not the share left: a musicDucking of 0.3 gives a
    // factor of 0.7. Speech and Other are never ducked.
    if (type == SoundType::Music)
        return 1.0f - Clamp(state.musicDucking, 0.0f);
    if (type == SoundType::SFX)
        return 1.0f - Clamp(state.sfxDucking, 0.0f);
    return 1.0f;
}

// For Music under Sources with relative volume 0.5, option volume 0.6 and musicDucking 0.5 while
// speech plays, the result is 0.5 × 0.6 × 0.5 = 0.15. Under MixerGroups the option factor drops
// out and it is 0.25.
float SoundVolumes::MaxVolume(SoundType type, float relativeVolume, float otherVolume) {
    float volume = Clamp(relativeVolume);
    if (type == SoundType::Other) {
        volume *= Clamp(otherVolume);
    } else if (State().volumeControl == VolumeControl::Sources) {
        volume *= OptionVolume(type);
    }
    return volume * Ducking(type);
}

float SoundVolumes::Decibels(float volume) {
    // The logarithm has no finite value at 0, so silence gets a fixed floor. Above it the input is
    // capped at 1, which keeps the result at 0 dB or less; 0.5 gives about -6 dB.
    if (std::isnan(volume) || volume <= 0.0f)
        return Engine::kSilenceDecibels;
    return Engine::VolumeToDecibels(std::min(volume, 1.0f));
}

bool SoundVolumes::SetMixerVolume(Engine::AudioMixer* mixer, std::string_view parameter, float volume) {
    if (State().volumeControl != VolumeControl::MixerGroups || mixer == nullptr)
        return false;
    if (!mixer->SetFloat(parameter, Decibels(volume))) {
        TavoDebug::LogWarning("The audio mixer has no exposed parameter named '" + std::string(parameter) +
                              "'.");
        return false;
    }
    return true;
}

void SoundVolumes::ApplyOptionVolume(SoundType type, float volume) {
    SoundVolumeState& state = State();
    const SettingsManager* settings = KickStarter::settingsManager();
    // Without a Settings Manager the mode set earlier stays in force.
    if (settings)
        state.volumeControl = settings->volumeControl;
    const Engine::AssetRef<Engine::Asset>* group = nullptr;
    const std::string* parameter = nullptr;
    switch (type) {
        case SoundType::Music:
            // The stored volume doubles as the fallback, so NaN leaves the option as it was.
            // Writing the result back to volume makes the mixer call below use the clamped value.
            state.musicVolume = Clamp(volume, state.musicVolume);
            volume = state.musicVolume;
            if (settings) {
                group = &settings->musicMixerGroup;
                parameter = &settings->musicAttentuationParameter;
            }
            break;
        case SoundType::SFX:
            state.sfxVolume = Clamp(volume, state.sfxVolume);
            volume = state.sfxVolume;
            if (settings) {
                group = &settings->sfxMixerGroup;
                parameter = &settings->sfxAttentuationParameter;
            }
            break;
        case SoundType::Speech:
            state.speechVolume = Clamp(volume, state.speechVolume);
            volume = state.speechVolume;
            if (settings) {
                group = &settings->speechMixerGroup;
                parameter = &settings->speechAttentuationParameter;
            }
            break;
        case SoundType::Other:
            return;
    }
    // Under Sources the stored volume is heard only once sounds recompute their maximum. This
    // method does not start that, so a caller changing a single type has to.
    if (state.volumeControl != VolumeControl::MixerGroups || !group || !parameter)
        return;
    // The reference holds a plain Asset, so the cast gives null both for an empty reference and
    // for an asset of another kind.
    auto* mixer = dynamic_cast<Engine::AudioMixer*>(group->Get());
    if (!mixer) {
        TavoDebug::LogWarning("Cannot set the " +
                              std::string(type == SoundType::Music ? "music"
                                          : type == SoundType::SFX ? "sfx"
                                                                   : "speech") +
                              " volume: the Settings Manager names no audio mixer for it.");
        return;
    }
    SetMixerVolume(mixer, *parameter, volume);
}

void SoundVolumes::RefreshSpeechDucking() {
    SoundVolumeState& state = State();
    const std::int64_t frame = Engine::Time::FrameCount();
    // Many sounds may call this in one frame; the first does the work and the others leave here.
    if (frame == state.duckingCheckedFrame)
        return;
    state.duckingCheckedFrame = frame;
    if (const SpeechManager* speech = KickStarter::speechManager()) {
        state.musicDucking = speech->musicDucking;
        state.sfxDucking = speech->sfxDucking;
    }
    const auto* dialog = KickStarter::dialog<IDialog>();
    const bool playing = dialog && dialog->IsSpeechAudioPlaying();
    // The shares above are copied on each checked frame, but only speech starting or stopping
    // leads to a recompute.
    if (playing == state.speechAudioPlaying)
        return;
    // The flag must be stored before the update, since Ducking reads it while the sounds
    // recompute.
    state.speechAudioPlaying = playing;
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->UpdateAllMaxVolumes();
}

void SoundVolumes::ApplyOptionVolumes(float musicVolume, float sfxVolume, float speechVolume) {
    ApplyOptionVolume(SoundType::Music, musicVolume);
    ApplyOptionVolume(SoundType::SFX, sfxVolume);
    ApplyOptionVolume(SoundType::Speech, speechVolume);
    // One recompute after all three volumes are stored, so no sound works from a half-updated set.
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->UpdateAllMaxVolumes();
}

}  // namespace Tavo
