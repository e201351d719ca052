#pragma once
// FootstepSounds: plays walking and running sounds for a character, either by itself at a steady
// pace while the character moves (Automatically) or when its animation calls PlayFootstep
// (ViaAnimationEvents). Each footstep raises OnPlayFootstepSound.
//
//     {"type": "FootstepSounds", "footstepSounds": ["Sounds/Step1", "Sounds/Step2"],
//      "footstepPlayMethod": "Automatically", "pitchVariance": 0.1}
//
// Fields: "footstepSounds" and "runSounds" (clips), "soundToPlayFrom" (a Sound; else the channel on
// this object), "footstepPlayMethod" (Automatically 0, ViaAnimationEvents 1; default
// ViaAnimationEvents), "character" (else the Char on this object), "doGroundedCheck" (false; the
// framework's characters are always grounded), "pitchVariance" and "volumeVariance" (0),
// "walkSeparationTime" (0.5 s), "runSeparationTime" (0.25 s).

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class AudioChannel;
}

namespace Tavo {

class Char;
class Sound;

enum class FootstepPlayMethod : int { Automatically = 0, ViaAnimationEvents = 1 };

class FootstepSounds final : public Engine::Component {
public:
    std::vector<Engine::AssetRef<Engine::AudioClip>> footstepSounds;
    std::vector<Engine::AssetRef<Engine::AudioClip>> runSounds;
    Engine::Handle<Sound> soundToPlayFrom;
    FootstepPlayMethod footstepPlayMethod = FootstepPlayMethod::ViaAnimationEvents;
    Engine::Handle<Char> character;
    bool doGroundedCheck = false;
    float pitchVariance = 0.0f;
    float volumeVariance = 0.0f;
    float walkSeparationTime = 0.5f;
    float runSeparationTime = 0.25f;

    // Runtime state.
    float originalRelativeSound = 1.0f;
    int lastIndex = -1;
    float delayTime = 0.0f;

    FootstepSounds();

    // Plays one footstep now (walking or running clips by the character's pace). Nothing without
    // a channel, without walking clips, or while the character stands still.
    void PlayFootstep();
    // The channel footsteps play on; nullptr when there is none.
    Engine::AudioChannel* Channel() const { return channel_; }

    void Awake() override;
    void Update() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void PlaySound(Engine::AudioClip* clip, bool isWalkingSound);
    bool CharacterMoves() const;
    Engine::AudioChannel* channel_ = nullptr;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::FootstepPlayMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
