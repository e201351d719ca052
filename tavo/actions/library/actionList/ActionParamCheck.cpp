/*
 * Tests one parameter of an action list and turns the result into the branch the sequence follows.
 * AssignValues must run first, since it caches raw pointers to the parameter and to what it is
 * compared with. End then settles the ID of a compared variable, item or document and calls
 * CheckCondition, which picks a comparison by the parameter's type. CheckCondition reads the ID
 * that End leaves in resolvedCompareID_, so the two share state and belong together.
 */
#include "tavo/actions/library/actionList/ActionParamCheck.h"

#include "tavo/actions/ActionList.h"
#include "tavo/actions/library/actionList/ParameterTargets.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/Tokens.h"
#include "tavo/variables/Variables.h"

namespace Tavo {

namespace {

// These types are compared through an ID entered in compareVariableID, not through a literal value
// field. End has to resolve that ID before the comparison can work.
bool NeedsCompareTarget(ParameterType type) {
    return type == ParameterType::InventoryItem || type == ParameterType::GlobalVariable ||
           type == ParameterType::LocalVariable || type == ParameterType::Document ||
           type == ParameterType::ComponentVariable;
}

// Every condition other than EqualTo counts as "not equal". Two different values therefore give
// false under EqualTo and true otherwise.
bool ByCondition(bool equal, BoolCondition condition) {
    return condition == BoolCondition::EqualTo ? equal : !equal;
}

}  // namespace

ActionParamCheck::ActionParamCheck() {
    category = ActionCategory::ActionList;
    title = "Check parameter";
    description = "Queries the value of parameters defined in the parent ActionList.";
}

void ActionParamCheck::AssignValues(ParameterList* parameters) {
    ActionList* list = AssignFile<ActionList>(nullptr, -1, actionListConstantID, actionList.Get());
    ParameterList* target =
        TargetParameters(checkOwn, parameters, actionListSource, actionListAsset.Get(), list);
    runtimeParameter_ = FindParameter(target, parameterID);
    runtimeCompareParameter_ = FindParameter(target, compareParameterID);
    // Comparing a parameter with itself would say nothing, so it counts as having no compare
    // parameter and the entered values apply. With both IDs set to 2, for example, the check uses
    // intValue, stringValue and so on.
    if (runtimeCompareParameter_ == runtimeParameter_)
        runtimeCompareParameter_ = nullptr;
    // The scene object and the Variables component share compareObjectConstantID. Both are
    // resolved here because the parameter's type, examined later, decides which one is read.
    runtimeCompareObject_ = AssignFile(compareObjectConstantID, compareObject.Get());
    runtimeCompareVariables_ =
        AssignFile<Variables>(nullptr, -1, compareObjectConstantID, compareVariables.Get());
}

ActionEnd ActionParamCheck::End(const ActionSequence& actions) {
    const ActionParameter* parameter = runtimeParameter_;
    if (!parameter) {
        LogWarning("Cannot check state of variable since it cannot be found!");
        return GenerateStopActionEnd();
    }
    // Clears the ID left by an earlier check. If the lookup below fails, -1 stays and the ID
    // comparisons come out false.
    resolvedCompareID_ = -1;
    if (NeedsCompareTarget(parameter->parameterType) && !runtimeCompareParameter_) {
        // An ID of -1 means nothing was chosen, which stops the list. This differs from a chosen
        // variable that cannot be found: that one goes on to the check and gives false.
        if (compareVariableID == -1)
            return GenerateStopActionEnd();
        const GVar* variable = nullptr;
        switch (parameter->parameterType) {
            case ParameterType::GlobalVariable:
                variable = GlobalVariables::GetVariable(compareVariableID, true);
                break;
            case ParameterType::LocalVariable:
                // An action inside an asset file skips the local variable lookup, so its check
                // against an entered local variable is false.
                variable = isAssetFile ? nullptr : LocalVariables::GetVariable(compareVariableID);
                break;
            case ParameterType::ComponentVariable:
                variable = runtimeCompareVariables_ ? runtimeCompareVariables_->GetVariable(compareVariableID)
                                                    : nullptr;
                break;
            default:
                // Items and documents are compared by their ID.
                resolvedCompareID_ = compareVariableID;
                break;
        }
        if (variable)
            resolvedCompareID_ = variable->id;
    }
    return ProcessResult(CheckCondition(), actions);
}

// Compares by constant ID alone or by object, as sceneObjectCompareType says. A compare parameter
// takes part only if its type suits the mode, Integer or SceneObject; otherwise the entered value
// is used.
bool ActionParamCheck::CompareSceneObject(const ActionParameter& parameter) const {
    const ActionParameter* compare = runtimeCompareParameter_;
    if (sceneObjectCompareType == ObjectCompareType::ConstantID) {
        const int value =
            compare && compare->parameterType == ParameterType::Integer ? compare->intValue : intValue;
        return parameter.intValue == value;
    }
    const bool fromParameter = compare && compare->parameterType == ParameterType::SceneObject;
    const Engine::SceneObject* object =
        fromParameter ? compare->sceneObjectValue.Get() : runtimeCompareObject_;
    const int id = fromParameter ? compare->intValue : compareObjectConstantID;
    const Engine::SceneObject* own = parameter.sceneObjectValue.Get();
    if (object && object == own)
        return true;
    // Equal IDs match even when the object pointers differ or one of them is empty. Zero stands
    // for "no ID" and is excluded, or two unrelated objects without an ID would be equal.
    if (id != 0 && id == parameter.intValue)
        return true;
    // With no match by pointer or ID, only two empty references still count as equal.
    return !object && !own;
}

bool ActionParamCheck::CompareByID(const ActionParameter& parameter) const {
    if (const ActionParameter* compare = runtimeCompareParameter_)
        return parameter.intValue == compare->intValue;
    // The lower bound keeps an unresolved -1 from matching a parameter whose own intValue is -1.
    return resolvedCompareID_ >= 0 && parameter.intValue == resolvedCompareID_;
}

bool ActionParamCheck::CheckCondition() {
    const ActionParameter* parameter = runtimeParameter_;
    if (!parameter) {
        LogWarning("Cannot check state of variable since it cannot be found!");
        return false;
    }
    const ActionParameter* compare = runtimeCompareParameter_;
    switch (parameter->parameterType) {
        case ParameterType::SceneObject:
            return CompareSceneObject(*parameter);
        case ParameterType::InventoryItem:
        case ParameterType::Document:
        case ParameterType::GlobalVariable:
        case ParameterType::LocalVariable:
            return CompareByID(*parameter);
        case ParameterType::ComponentVariable:
            // A variable ID alone does not identify a component variable: ID 3 on two different
            // Variables components is not a match, so the component is compared as well.
            if (compare)
                return parameter->intValue == compare->intValue && parameter->variables == compare->variables;
            return resolvedCompareID_ >= 0 && parameter->intValue == resolvedCompareID_ &&
                   parameter->variables.Get() == runtimeCompareVariables_;
        case ParameterType::String: {
            // Tokens are replaced only in the entered text. The checked parameter's string and a
            // compare parameter's string are used as they stand.
            const std::string other = compare ? compare->stringValue : ConvertTokens(stringValue);
            return ByCondition(parameter->stringValue == other, boolCondition);
        }
        case ParameterType::Float:
            return CompareFloats(parameter->floatValue, intCondition,
                                 compare ? compare->floatValue : floatValue);
        case ParameterType::Integer:
            return CompareInts(parameter->intValue, intCondition, compare ? compare->intValue : intValue);
        case ParameterType::Boolean: {
            // Boolean parameters keep their value in intValue, so the entered BoolValue is cast to
            // its number to be comparable.
            const int other = compare ? compare->intValue : static_cast<int>(boolValue);
            return ByCondition(parameter->intValue == other, boolCondition);
        }
        case ParameterType::AssetObject: {
            // Assets are compared by pointer, so two empty references are equal.
            const Engine::Asset* other = compare ? compare->objectValue.Get() : compareAssetObject.Get();
            return parameter->objectValue.Get() == other;
        }
        case ParameterType::Vector3:
            // The length test is strict: (3, 4, 0) has length 5, which passes a limit of 4 but not
            // one of 5. Only a Float parameter can replace the entered limit.
            if (vectorCondition == VectorCondition::MagnitudeGreaterThan) {
                const float length = compare && compare->parameterType == ParameterType::Float
                                         ? compare->floatValue
                                         : floatValue;
                return parameter->vector3Value.Magnitude() > length;
            }
            return parameter->vector3Value == (compare ? compare->vector3Value : vector3Value);
    }
    return false;
}

// The runtime members are left out because AssignValues and End rebuild them for each check.
void ActionParamCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("actionListSource", actionListSource);
    v.Field("actionListAsset", actionListAsset);
    v.Field("actionList", actionList);
    v.Field("actionListConstantID", actionListConstantID);
    v.Field("parameterID", parameterID);
    v.Field("compareParameterID", compareParameterID);
    v.Field("checkOwn", checkOwn);
    v.Field("intValue", intValue);
    v.Field("floatValue", floatValue);
    v.Field("intCondition", intCondition);
    v.Field("stringValue", stringValue);
    v.Field("compareVariableID", compareVariableID);
    v.Field("compareVariables", compareVariables);
    v.Field("vector3Value", vector3Value);
    v.Field("compareObject", compareObject);
    v.Field("compareObjectConstantID", compareObjectConstantID);
    v.Field("compareAssetObject", compareAssetObject);
    v.Field("boolValue", boolValue);
    v.Field("boolCondition", boolCondition);
    v.Field("vectorCondition", vectorCondition);
    v.Field("sceneObjectCompareType", sceneObjectCompareType);
}

}  // namespace Tavo

namespace Engine {
// The numbers must stay equal to the enumerators in the header. The array is static because the
// returned span only points to it.
std::span<const EnumName> EnumTraits<Tavo::ObjectCompareType>::Names() {
    static constexpr EnumName names[] = {{0, "SceneObject"}, {1, "ConstantID"}};
    return names;
}
}  // namespace Engine
