/*
 * Resolves the speaker settings shared by the dialogue Actions into one scene object, and tells a
 * deliberate lack of speaker from a named one that was not found.
 */
#include "tavo/actions/library/dialogue/SpeakerTarget.h"

#include "engine/core/Component.h"
#include "tavo/actions/Action.h"
#include "tavo/kernel/services/CharacterServices.h"

namespace Tavo {

SpeakerChoice ChooseSpeaker(bool isPlayer, int playerID, int playerParameterID, ParameterList* parameters,
                            int parameterID, int constantID, Engine::SceneObject* field) {
    SpeakerChoice choice;
    if (isPlayer) {
        auto* component =
            dynamic_cast<Engine::Component*>(Action::AssignPlayer(playerID, parameters, playerParameterID));
        choice.speaker = component ? &component->GetSceneObject() : nullptr;
        choice.missing = choice.speaker == nullptr;
        return choice;
    }
    choice.speaker = Action::AssignFile(parameters, parameterID, constantID, field);
    // With constantID 0 and parameterID -1 a null speaker means narration; parameterID 0 already
    // counts as naming one.
    choice.missing = !choice.speaker && (constantID != 0 || parameterID >= 0);
    return choice;
}

}  // namespace Tavo
