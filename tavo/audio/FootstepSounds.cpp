/*
 * Chooses and plays footstep clips for a character and reports each one as an event. Awake finds
 * the channel and the character; in automatic mode Update counts delayTime down while the
 * character moves and then calls PlayFootstep. That method picks the clip, and PlaySound varies
 * pitch and volume and starts it, through the linked Sound or directly on the channel.
 */
#include "tavo/audio/FootstepSounds.h"

#include "engine/audio/AudioChannel.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "tavo/audio/Sound.h"
#include "tavo/characters/Char.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

FootstepSounds::FootstepSounds() {
    UsePasses(Engine::FramePass::Update);
}

void FootstepSounds::Awake() {
    Sound* sound = soundToPlayFrom.Get();
    channel_ = sound ? sound->Channel() : GetComponent<Engine::AudioChannel>();
    if (!character.Get())
        character = GetComponent<Char>();
    delayTime = walkSeparationTime / 2.0f;
    // Kept as the fixed base for volume variation. Scaling the current relativeVolume instead
    // would let the random factors pile up from step to step.
    if (sound)
        originalRelativeSound = sound->relativeVolume;
}

bool FootstepSounds::CharacterMoves() const {
    const Char* walker = character.Get();
    return walker && walker->charState == CharState::Move;
}

void FootstepSounds::Update() {
    if (!character.Get() || footstepPlayMethod != FootstepPlayMethod::Automatically)
        return;
    if (!CharacterMoves()) {
        // Standing still keeps resetting the countdown to half a walking interval, so the first
        // step of each walk comes early: after 0.25 s with the default of 0.5 s.
        delayTime = walkSeparationTime / 2.0f;
        return;
    }
    delayTime -= static_cast<float>(Engine::Time::DeltaTime());
    if (delayTime <= 0.0f) {
        // The pace is read when a step falls due, so a change between walking and running alters
        // the interval only from the next step on. Time overshot in this frame is dropped, not
        // carried over.
        delayTime = character.Get()->IsRunning() ? runSeparationTime : walkSeparationTime;
        PlayFootstep();
    }
}

void FootstepSounds::PlayFootstep() {
    if (!channel_ || footstepSounds.empty())
        return;
    const Char* walker = character.Get();
    if (walker && !CharacterMoves())
        return;
    // Without running clips a running character uses the walking ones, and the event then reports
    // a walking sound too.
    const bool running = walker && walker->IsRunning() && !runSounds.empty();
    const std::vector<Engine::AssetRef<Engine::AudioClip>>& clips = running ? runSounds : footstepSounds;
    int index = 0;
    if (clips.size() > 1) {
        // Drawn from all but the last clip, then moved on when it repeats the last step; so no two
        // steps in a row sound the same.
        const int count = static_cast<int>(clips.size());
        // With two clips the draw can only be 0, so the steps alternate between 0 and 1. With
        // three clips and a last index of 1, drawing 1 moves on to 2. The last index is shared by
        // the walking and running lists.
        index = Engine::Random::Global().RangeInclusive(0, count - 2);
        if (index == lastIndex)
            index = (index + 1) % count;
        lastIndex = index;
    }
    if (Engine::AudioClip* clip = clips[static_cast<std::size_t>(index)].Get())
        PlaySound(clip, !running);
}

void FootstepSounds::PlaySound(Engine::AudioClip* clip, bool isWalkingSound) {
    channel_->SetClip(clip);
    if (pitchVariance > 0.0f)
        channel_->pitch = 1.0f + Engine::Random::Global().Range(-pitchVariance, pitchVariance);
    Sound* sound = soundToPlayFrom.Get();
    float volume = 1.0f;
    if (volumeVariance > 0.0f)
        volume = 1.0f - Engine::Random::Global().Range(0.0f, volumeVariance);
    if (sound) {
        // With a variance of 0.25 and an original level of 0.8, the new level lies between 0.6 and
        // 0.8. The change time of 0 applies it at once, before the sound starts.
        if (volumeVariance > 0.0f)
            sound->ChangeRelativeVolume(volume * originalRelativeSound, 0.0f);
        sound->Play(false);
    } else {
        channel_->volume = volume;
        channel_->loop = false;
        channel_->Play();
    }
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnPlayFootstepSound(character.Get(), this, isWalkingSound, channel_, clip);
}

void FootstepSounds::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("footstepSounds", footstepSounds);
    v.Field("runSounds", runSounds);
    v.Field("soundToPlayFrom", soundToPlayFrom);
    v.Field("footstepPlayMethod", footstepPlayMethod);
    v.Field("character", character);
    v.Field("doGroundedCheck", doGroundedCheck);
    v.Field("pitchVariance", pitchVariance);
    v.Field("volumeVariance", volumeVariance);
    v.Field("walkSeparationTime", walkSeparationTime);
    v.Field("runSeparationTime", runSeparationTime);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::FootstepPlayMethod>::Names() {
    // Static storage is needed because the returned span only points at the array.
    static constexpr EnumName names[] = {{0, "Automatically"}, {1, "ViaAnimationEvents"}};
    return names;
}

}  // namespace Engine
