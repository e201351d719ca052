#pragma once
// ActionFootstepSounds ("Sound: Change footsteps"): replaces the walking or running clips of a
// FootstepSounds component. Finishes at once.
//
//     {"type": "ActionFootstepSounds", "isPlayer": true, "footstepSoundType": "Run",
//      "newSounds": ["Sounds/RunOnGravel"]}
//
// Fields: "constantID" (0), "parameterID" (-1), "footstepSounds" (the component's object), or
// "isPlayer" (false) with "playerID" (-1: the current player; then the first FootstepSounds on the
// player or its children); "footstepSoundType" (Walk 0, Run 1); "newSounds" (clips).

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class FootstepSounds;

enum class FootstepSoundType : int { Walk = 0, Run = 1 };

class ActionFootstepSounds final : public Action {
public:
    int constantID = 0;
    int parameterID = -1;
    Engine::Handle<Engine::SceneObject> footstepSounds;
    bool isPlayer = false;
    int playerID = -1;
    FootstepSoundType footstepSoundType = FootstepSoundType::Walk;
    std::vector<Engine::AssetRef<Engine::AudioClip>> newSounds;

    ActionFootstepSounds();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<FootstepSounds> runtimeFootstepSounds_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::FootstepSoundType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
