#pragma once
// The volume model shared by every Sound: the player's option volumes (music, sound effects,
// speech), how they are applied (scaling each channel, or as decibel parameters of mixer groups),
// and ducking while speech audio plays. The options record writes the option volumes here; the
// speech subsystem reports whether speech audio plays.

#include <cstdint>
#include <string_view>

#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/SettingsEnums.h"

namespace Engine {
class AudioMixer;
}

namespace Tavo {

struct SoundVolumeState {
    float musicVolume = 0.6f;
    float sfxVolume = 0.9f;
    float speechVolume = 1.0f;
    VolumeControl volumeControl = VolumeControl::Sources;
    float musicDucking = 0.0f;
    float sfxDucking = 0.0f;
    bool speechAudioPlaying = false;
    std::int64_t duckingCheckedFrame = -1;  // the frame RefreshSpeechDucking last looked
};

class SoundVolumes {
public:
    // The process-wide state (reset with Reset()).
    static SoundVolumeState& State();
    static void Reset();

    // A volume clamped to 0..1; NaN gives `fallback`.
    static float Clamp(float volume, float fallback = 1.0f);
    // The option volume that applies to a sound type under Sources (1 for Other).
    static float OptionVolume(SoundType type);
    // The target volume of a sound: relative × option volume (Sources only) × otherVolume for
    // Other, then ducking while speech audio plays.
    static float MaxVolume(SoundType type, float relativeVolume, float otherVolume);
    // The ducking factor for a type (1 when no speech audio plays).
    static float Ducking(SoundType type);
    // 20 × log10(volume) dB for a volume above 0, else -80 dB.
    static float Decibels(float volume);
    // Under MixerGroups, sets the mixer's named parameter to the volume in decibels. False when it
    // did nothing (Sources, no mixer, or no such parameter, which warns).
    static bool SetMixerVolume(Engine::AudioMixer* mixer, std::string_view parameter, float volume);

    // The player's option volume of a type (Other is ignored): takes the settings' volumeControl,
    // keeps the volume for the volume model and, under MixerGroups, sets the attenuation parameter
    // of the type's mixer (musicMixerGroup etc., an AudioMixer asset) in decibels.
    static void ApplyOptionVolume(SoundType type, float volume);
    // Once per frame (any sound's update may call it): takes the speech settings' ducking shares and
    // whether a line's voice plays; when that changes, every registered sound recomputes its volume.
    static void RefreshSpeechDucking();
    // All three, then every registered sound recomputes its volume (options loaded or switched).
    static void ApplyOptionVolumes(float musicVolume, float sfxVolume, float speechVolume);
};

}  // namespace Tavo
