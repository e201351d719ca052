/*
 * Replaces one clip list of a FootstepSounds component in two steps: AssignValues finds the
 * component, on the player or on a chosen object, and Run writes the new clips to it. A failed
 * lookup surfaces only in Run, as a warning.
 */
#include "tavo/actions/library/sound/ActionFootstepSounds.h"

#include "tavo/audio/FootstepSounds.h"
#include "tavo/kernel/services/CharacterServices.h"

namespace Tavo {

ActionFootstepSounds::ActionFootstepSounds() {
    category = ActionCategory::Sound;
    title = "Change footsteps";
    description = "Changes the sounds used by a FootstepSounds component.";
}

void ActionFootstepSounds::AssignValues(ParameterList* parameters) {
    // Cleared first so that a failed lookup can't leave the component of an earlier run as the
    // target.
    runtimeFootstepSounds_ = nullptr;
    if (isPlayer) {
        if (auto* player = dynamic_cast<Engine::Component*>(AssignPlayer(playerID, parameters, -1)))
            runtimeFootstepSounds_ = player->GetSceneObject().GetComponentInChildren<FootstepSounds>(true);
        return;
    }
    Engine::SceneObject* object = AssignFile(parameters, parameterID, constantID, footstepSounds.Get());
    // Only the object itself is searched, unlike the player branch, which also looks through
    // children.
    if (object)
        runtimeFootstepSounds_ = object->GetComponent<FootstepSounds>();
}

float ActionFootstepSounds::Run() {
    FootstepSounds* target = runtimeFootstepSounds_.Get();
    if (!target) {
        LogWarning("No FootstepSounds component set.");
        return 0.0f;
    }
    // One list is replaced and the other keeps its clips.
    if (footstepSoundType == FootstepSoundType::Walk)
        target->footstepSounds = newSounds;
    else
        target->runSounds = newSounds;
    return 0.0f;
}

void ActionFootstepSounds::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("footstepSounds", footstepSounds);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("footstepSoundType", footstepSoundType);
    v.Field("newSounds", newSounds);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::FootstepSoundType>::Names() {
    // The array is static because the returned span only points to it and must stay valid after
    // the call.
    static constexpr EnumName names[] = {{0, "Walk"}, {1, "Run"}};
    return names;
}

}  // namespace Engine
