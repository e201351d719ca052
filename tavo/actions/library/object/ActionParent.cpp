/*
 * Moves an object to a different place in the scene hierarchy, or detaches it. AssignValues turns
 * the configured targets into handles, and Run works from those handles alone, so it has to follow
 * AssignValues. Run finishes in one call and returns 0 on success and on failure alike.
 */
#include "tavo/actions/library/object/ActionParent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Quaternion.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ParentAction>::Names() {
    static constexpr EnumName names[] = {{0, "SetParent"}, {1, "ClearParent"}};
    return names;
}
}  // namespace Engine

namespace Tavo {

ActionParent::ActionParent() {
    category = ActionCategory::Object;
    title = "Set parent";
    description = "Parent one GameObject to another. Can also set the child's local position and rotation.";
}

void ActionParent::AssignValues(ParameterList* parameters) {
    runtimeObject_ = isPlayer ? PlayerObject(playerID, parameters, -1) : obToAffect.Resolve(parameters);
    runtimeParent_ = parentTransform.Resolve(parameters);
}

float ActionParent::Run() {
    Engine::SceneObject* object = runtimeObject_.Get();
    if (!object) {
        LogWarning("Cannot set parent - no object to affect set!");
        return 0.0f;
    }
    // Handled before the parent is looked up, so clearing works with no parentTransform set.
    if (parentAction == ParentAction::ClearParent) {
        object->SetParent(nullptr, true);
        return 0.0f;
    }
    Engine::SceneObject* parent = runtimeParent_.Get();
    if (!parent) {
        LogWarning("Cannot set the parent of " + object->GetName() + " - no parent set!");
        return 0.0f;
    }
    // Keeping the world placement rewrites the local values, so new local values must be set
    // afterwards. With an unrotated, unscaled parent at (5, 0, 0), an object at (6, 0, 0) gets
    // local (1, 0, 0); a newPosition of (0, 0.2, 0) then puts it at (5, 0.2, 0).
    object->SetParent(parent, true);
    if (setPosition)
        object->GetTransform().SetLocalPosition(newPosition);
    if (setRotation)
        object->GetTransform().SetLocalEulerAngles(newRotation);
    return 0.0f;
}

void ActionParent::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("parentAction", parentAction);
    obToAffect.VisitFields(v, "obToAffect", "obToAffectID", "obToAffectParameterID");
    parentTransform.VisitFields(v, "parentTransform", "parentTransformID", "parentTransformParameterID");
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("setPosition", setPosition);
    v.Field("newPosition", newPosition);
    v.Field("setRotation", setRotation);
    v.Field("newRotation", newRotation);
}

}  // namespace Tavo
