/*
 * Finds the scene object an action works on, through the shared AssignFile lookup or from the
 * player, and serializes the target's fields under keys the caller picks.
 */
#include "tavo/actions/library/object/ObjectActionTarget.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/services/CharacterServices.h"

namespace Tavo {

Engine::SceneObject* ObjectActionTarget::Resolve(ParameterList* parameters) const {
    return Action::AssignFile(parameters, parameterID, constantID, object.Get());
}

void ObjectActionTarget::VisitFields(Engine::FieldVisitor& v, std::string_view objectKey,
                                     std::string_view idKey, std::string_view parameterKey) {
    v.Field(objectKey, object);
    v.Field(idKey, constantID);
    v.Field(parameterKey, parameterID);
}

Engine::SceneObject* PlayerObject(int playerID, ParameterList* parameters, int playerParameterID) {
    IPlayer* player = Action::AssignPlayer(playerID, parameters, playerParameterID);
    // The cast gives null both for a null player and for one that is not a Component, so the
    // single test below covers both.
    auto* component = dynamic_cast<Engine::Component*>(player);
    return component ? &component->GetSceneObject() : nullptr;
}

}  // namespace Tavo
