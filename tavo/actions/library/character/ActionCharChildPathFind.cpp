/*
 * Chooses where a walk ends by overriding Destination, and leaves the rest of the action to
 * ActionCharPathFind.
 */
#include "tavo/actions/library/character/ActionCharChildPathFind.h"

namespace Tavo {

ActionCharChildPathFind::ActionCharChildPathFind() {
    title = "Move to point child object";
    description = "Moves a character to a named child of a given object, or to the object itself.";
}

Engine::SceneObject* ActionCharChildPathFind::Destination() const {
    Engine::SceneObject* object = runtimeMarker_.Get();
    if (!object || childObjectName.empty())
        return object;
    // Looks at direct children only, not deeper ones. If two share the name, the one with the
    // lower index is taken.
    for (std::size_t i = 0; i < object->GetChildCount(); ++i) {
        Engine::SceneObject* child = object->GetChild(i);
        if (child && child->GetName() == childObjectName)
            return child;
    }
    return object;
}

void ActionCharChildPathFind::VisitFields(Engine::FieldVisitor& v) {
    ActionCharPathFind::VisitFields(v);
    v.Field("childObjectName", childObjectName);
}

}  // namespace Tavo
