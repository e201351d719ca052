/*
 * Overwrites one parameter of a target list in place. AssignValues has to come first: it finds the
 * target parameter and the one to copy from, keeps the calling list for entered values, and
 * settles the scene object and its ID. Run then chooses a source by setParamMethod, and the
 * helpers for entered, global and random values choose again by the target's own type. One entry
 * field can thus serve several types, as intValue does for integers, booleans and IDs. Where a
 * source has nothing suitable, the target keeps its old value.
 */
#include "tavo/actions/library/actionList/ActionParamSet.h"

#include "engine/math/Random.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ConstantIDLookup.h"
#include "tavo/actions/library/actionList/ParameterTargets.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/Tokens.h"
#include "tavo/variables/Variables.h"

namespace Tavo {

ActionParamSet::ActionParamSet() {
    category = ActionCategory::ActionList;
    title = "Set parameter";
    description = "Sets the value of a parameter in an ActionList.";
}

void ActionParamSet::AssignValues(ParameterList* parameters) {
    // Kept apart from the target list because ownParamID refers to the caller's parameters, and
    // SetEntered looks it up only when Run is called. The list must therefore outlive that run.
    ownParameters_ = parameters;
    ActionList* list = AssignFile<ActionList>(nullptr, -1, actionListConstantID, actionList.Get());
    ParameterList* target =
        TargetParameters(changeOwn, parameters, actionListSource, actionListAsset.Get(), list);
    runtimeParameter_ = FindParameter(target, parameterID);
    // The parameter to copy is looked up in the list being changed, not in the caller's, unless
    // changeOwn makes them the same.
    runtimeParameterToCopy_ = FindParameter(target, parameterToCopyID);

    runtimeSceneObjectID_ = sceneObjectConstantID;
    // Two cases put the new value into an asset: an action in a scene that changes an asset's
    // parameter, and an action in an asset that changes its own.
    const bool targetIsAsset =
        (!isAssetFile && !changeOwn && actionListSource == ActionListSource::AssetFile) ||
        (isAssetFile && changeOwn);
    // An asset has to identify a scene object by constant ID, so an ID is derived from the object
    // when none was entered. An entered ID is never replaced here.
    if (runtimeParameter_ && runtimeParameter_->parameterType == ParameterType::SceneObject &&
        targetIsAsset && runtimeSceneObjectID_ == 0) {
        if (const Engine::SceneObject* object = sceneObjectValue.Get()) {
            runtimeSceneObjectID_ = ConstantIDOf(*object);
            // Only a warning: the action goes on and still assigns the object itself, with 0 as
            // its ID.
            if (runtimeSceneObjectID_ == 0) {
                LogWarning("The scene object '" + object->GetName() +
                           "' must have a Constant ID component in order to be passed as a parameter to an "
                           "asset file.");
            }
        }
    }
    // Done after the step above so that the lookup also gets an ID that was just derived.
    runtimeSceneObject_ = AssignFile(runtimeSceneObjectID_, sceneObjectValue.Get());
}

// The target's type selects the field to write. The Assign helpers receive the entered value
// together with the caller's list and ownParamID, so a parameter of that list can supply the value
// instead.
void ActionParamSet::SetEntered(ActionParameter& target) {
    ParameterList* own = ownParameters_;
    switch (target.parameterType) {
        case ParameterType::SceneObject: {
            Engine::SceneObject* object =
                AssignFile(own, ownParamID, runtimeSceneObjectID_, runtimeSceneObject_);
            target.sceneObjectValue = object;
            // The ID in intValue has to belong to the stored object, because scene object checks
            // also compare by it. If the entered object has ID 40 and a parameter supplies another
            // object with ID 75, 75 is stored. With the entered object, or with none, the ID
            // prepared by AssignValues is kept.
            target.intValue =
                object && object != runtimeSceneObject_ ? ConstantIDOf(*object) : runtimeSceneObjectID_;
            break;
        }
        case ParameterType::String:
            target.stringValue = AssignString(own, ownParamID, stringValue);
            break;
        case ParameterType::Float:
            target.floatValue = AssignFloat(own, ownParamID, floatValue);
            break;
        case ParameterType::AssetObject:
            target.objectValue.Set(AssignObject<Engine::Asset>(own, ownParamID, assetObjectValue.Get()));
            break;
        case ParameterType::Vector3:
            target.vector3Value = AssignVector3(own, ownParamID, vector3Value);
            break;
        case ParameterType::ComponentVariable: {
            // A component variable is a pair of component and variable ID. Both come from the
            // caller's parameter or both from the entered fields, since an ID from one and a
            // component from the other would name a different variable.
            const ActionParameter* from = GetParameterWithID(own, ownParamID);
            if (from && from->parameterType == ParameterType::ComponentVariable)
                target.SetValue(from->variables.Get(), from->intValue);
            else
                target.SetValue(variables.Get(), intValue);
            break;
        }
        case ParameterType::Boolean:
            // Only an entered intValue of 1 means true; 0, 2 or -1 all become false before the
            // helper sees them.
            target.intValue =
                static_cast<int>(AssignBoolean(own, ownParamID, static_cast<BoolValue>(intValue == 1)));
            break;
        case ParameterType::InventoryItem:
            target.intValue = AssignInvItemID(own, ownParamID, intValue);
            break;
        case ParameterType::Document:
            target.intValue = AssignDocumentID(own, ownParamID, intValue);
            break;
        case ParameterType::GlobalVariable:
        case ParameterType::LocalVariable:
            target.intValue = AssignVariableID(own, ownParamID, intValue);
            break;
        case ParameterType::Integer:
            target.intValue = AssignInteger(own, ownParamID, intValue);
            break;
    }
}

// Leaves the target unchanged, without a warning, if the variable does not exist or the target's
// type has no case below.
void ActionParamSet::SetFromGlobalVariable(ActionParameter& target) const {
    const GVar* variable = GlobalVariables::GetVariable(globalVariableID, true);
    if (!variable)
        return;
    switch (target.parameterType) {
        case ParameterType::String:
            // Text is fetched for the current option language, so the parameter receives the
            // wording of that moment and does not follow a later language change.
            target.stringValue = variable->GetValue(CurrentOptionLanguage());
            break;
        case ParameterType::Float:
            target.floatValue = variable->FloatValue();
            break;
        case ParameterType::Integer:
        case ParameterType::Boolean:
            target.intValue = variable->IntegerValue();
            break;
        case ParameterType::Vector3:
            target.vector3Value = variable->Vector3Value();
            break;
        default:
            break;
    }
}

void ActionParamSet::SetRandom(ActionParameter& target) const {
    Engine::Random& random = Engine::Random::Global();
    switch (target.parameterType) {
        case ParameterType::Float:
            target.floatValue = random.Range(floatValue, floatValueMax);
            break;
        case ParameterType::Integer:
            // Both ends can occur: 1 and 3 give 1, 2 or 3.
            target.intValue = random.RangeInclusive(intValue, intValueMax);
            break;
        case ParameterType::Boolean:
            // Unlike RangeInclusive above, the upper bound is not part of the result, which leaves
            // 0 or 1 for false and true.
            target.intValue = random.Range(0, 2);
            break;
        default:
            LogWarning(std::string("Parameters of type '") + ParameterTypeName(target.parameterType) +
                       "' cannot be set randomly.");
            break;
    }
}

float ActionParamSet::Run() {
    ActionParameter* target = runtimeParameter_;
    if (!target) {
        LogWarning("Cannot set parameter value since it cannot be found!");
        return 0.0f;
    }
    // Each source either writes to the target directly or leaves it alone, so there is nothing to
    // undo when one fails.
    switch (setParamMethod) {
        case SetParamMethod::EnteredHere:
            SetEntered(*target);
            break;
        case SetParamMethod::CopiedFromGlobalVariable:
            SetFromGlobalVariable(*target);
            break;
        case SetParamMethod::Random:
            SetRandom(*target);
            break;
        case SetParamMethod::CopiedFromParameter:
            if (runtimeParameterToCopy_)
                target->CopyValues(*runtimeParameterToCopy_);
            else
                LogWarning("Cannot copy parameter value since it cannot be found!");
            break;
        case SetParamMethod::CopiedFromAnimator:
            LogWarning("Cannot set the value of parameter " + target->label +
                       ", because no Animator was found.");
            break;
    }
    return 0.0f;
}

// A scene object ID derived in AssignValues lives in runtimeSceneObjectID_ and is not visited, so
// it does not end up in the stored sceneObjectConstantID.
void ActionParamSet::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("actionListSource", actionListSource);
    v.Field("actionList", actionList);
    v.Field("actionListConstantID", actionListConstantID);
    v.Field("actionListAsset", actionListAsset);
    v.Field("changeOwn", changeOwn);
    v.Field("parameterID", parameterID);
    v.Field("parameterToCopyID", parameterToCopyID);
    v.Field("intValue", intValue);
    v.Field("intValueMax", intValueMax);
    v.Field("floatValue", floatValue);
    v.Field("floatValueMax", floatValueMax);
    v.Field("stringValue", stringValue);
    v.Field("sceneObjectValue", sceneObjectValue);
    v.Field("sceneObjectConstantID", sceneObjectConstantID);
    v.Field("assetObjectValue", assetObjectValue);
    v.Field("vector3Value", vector3Value);
    v.Field("setParamMethod", setParamMethod);
    v.Field("globalVariableID", globalVariableID);
    v.Field("ownParamID", ownParamID);
    v.Field("variables", variables);
    v.Field("animatorParameterName", animatorParameterName);
}

}  // namespace Tavo

namespace Engine {
// These names are the texts used for setParamMethod, such as "Random" in the header's example.
// Their numbers must match the enumerators.
std::span<const EnumName> EnumTraits<Tavo::SetParamMethod>::Names() {
    static constexpr EnumName names[] = {{0, "EnteredHere"},
                                         {1, "CopiedFromGlobalVariable"},
                                         {2, "Random"},
                                         {3, "CopiedFromParameter"},
                                         {4, "CopiedFromAnimator"}};
    return names;
}
}  // namespace Engine
