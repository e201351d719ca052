/*
 * Copies one reading of an object's transform into a Vector3 variable within a single Run call,
 * which returns 0 on every path. AssignParentList keeps the list's local variables, AssignValues
 * turns the serialized fields into a handle and a resolved variable, and Run works from those two
 * plus the enum settings. AssignParentList has to come before AssignValues, because the variable
 * lookup is given the stored local variables.
 */
#include "tavo/actions/library/object/ActionTransformRecord.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/variables/GVar.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::TransformRecordType>::Names() {
    // Each number must equal the enumerator's value in the header.
    static constexpr EnumName names[] = {{0, "Position"}, {1, "Rotation"}, {2, "Scale"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::GlobalLocal>::Names() {
    static constexpr EnumName names[] = {{0, "Global"}, {1, "Local"}};
    return names;
}
}  // namespace Engine

namespace Tavo {

ActionTransformRecord::ActionTransformRecord() {
    category = ActionCategory::Object;
    title = "Record transform";
    description = "Records the transform values of a GameObject.";
}

void ActionTransformRecord::AssignParentList(ActionList* actionList) {
    localVariables_ = LocalVariablesFor(actionList);
}

void ActionTransformRecord::AssignValues(ParameterList* parameters) {
    // No parameter can supply playerID here, so -1 goes in as the player parameter ID.
    runtimeObject_ = isPlayer ? PlayerObject(playerID, parameters, -1) : obToRead.Resolve(parameters);
    runtimeVariable_ = variable.Resolve(parameters, isAssetFile, localVariables_);
}

float ActionTransformRecord::Run() {
    const Engine::SceneObject* object = runtimeObject_.Get();
    if (!object) {
        LogWarning("Cannot record transform - no object set!");
        return 0.0f;
    }
    // This also covers a variable of another type, since VectorVariableTarget::Resolve clears the
    // pointer for anything but a Vector3.
    if (!runtimeVariable_) {
        LogWarning("Cannot record the transform of " + object->GetName() + " - no Vector3 variable found.");
        return 0.0f;
    }
    const Engine::Transform& transform = object->GetTransform();
    const bool global = transformLocation == GlobalLocal::Global;
    Engine::Vector3 value;
    // Example for Position: an object at local (1, 0, 0) under an unrotated, unscaled parent at
    // (5, 0, 0) records (6, 0, 0) for Global and (1, 0, 0) for Local.
    switch (transformRecordType) {
        case TransformRecordType::Position:
            value = global ? transform.GetPosition() : transform.GetLocalPosition();
            break;
        case TransformRecordType::Rotation:
            value = global ? transform.GetEulerAngles() : transform.GetLocalEulerAngles();
            break;
        case TransformRecordType::Scale:
            value = global ? transform.GetLossyScale() : transform.GetLocalScale();
            break;
    }
    runtimeVariable_.variable->SetVector3Value(value);
    // Must follow SetVector3Value, or the link would be sent the old value.
    runtimeVariable_.Upload();
    return 0.0f;
}

void ActionTransformRecord::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    obToRead.VisitFields(v, "obToRead", "obToReadConstantID", "obToReadParameterID");
    v.Field("transformRecordType", transformRecordType);
    v.Field("transformLocation", transformLocation);
    variable.VisitFields(v, "variableID", "variableParameterID");
}

}  // namespace Tavo
