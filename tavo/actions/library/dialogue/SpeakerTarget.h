#pragma once
// The speaker an Action of the dialogue category names: the active player (isPlayer, with
// playerID), else the object from the parameter, the constant ID or the field.

#include <string>

#include "engine/core/SceneObject.h"
#include "tavo/actions/ActionParameter.h"

namespace Tavo {

struct SpeakerChoice {
    Engine::SceneObject* speaker = nullptr;
    bool missing = false;  // a speaker was named but is not in the scene
};

SpeakerChoice ChooseSpeaker(bool isPlayer, int playerID, int playerParameterID, ParameterList* parameters,
                            int parameterID, int constantID, Engine::SceneObject* field);

}  // namespace Tavo
