/*
 * Resolves one variable, compares it with an entered value or a second variable, and sends the
 * list down the true or false output. AssignParentList finds the local variables and must come
 * before AssignValues, which uses them to look up both variables and fills the runtime copies. End
 * then stops the list if a needed variable is missing, and otherwise passes the answer of
 * CheckCondition to ProcessResult. CheckCondition picks the comparison by the type of the checked
 * variable, not by that of the entered value.
 */
#include "tavo/actions/library/variable/ActionVarCheck.h"

#include <algorithm>
#include <cctype>

#include "tavo/actions/ParameterTokens.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/Variables.h"

namespace Tavo {

namespace {

// Works one byte at a time, so a letter encoded in several bytes is not folded as a letter. The
// lambda takes unsigned char because std::tolower is undefined for negative values other than EOF,
// which a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Both types are read through IntegerValue, so CheckCondition lets them be compared with each
// other.
bool IsIntegerLike(VariableType type) {
    return type == VariableType::Integer || type == VariableType::PopUp;
}

}  // namespace

ActionVarCheck::ActionVarCheck() {
    category = ActionCategory::Variable;
    title = "Check";
    description = "Queries the value of both Global and Local Variables declared in the Variables Manager.";
}

void ActionVarCheck::AssignParentList(ActionList* actionList) {
    localVariables_ = LocalVariablesFor(actionList);
}

void ActionVarCheck::AssignValues(ParameterList* parameters) {
    runtimeParameters_ = parameters;
    // Only the pointer is kept from the resolved result, because a check never writes to the
    // variable and so has nothing to upload.
    runtimeVariable_ = ResolveVariable(location, variableID, parameters, parameterID, variables,
                                       variablesConstantID, isAssetFile, localVariables_)
                           .variable;
    runtimeCompareVariable_ = ResolveCompareVariable();
    // One parameter ID feeds all five values. The type of the checked variable later decides which
    // of them is read, so the others do no harm.
    runtimeIntValue_ = AssignInteger(parameters, checkParameterID, intValue);
    runtimeFloatValue_ = AssignFloat(parameters, checkParameterID, floatValue);
    runtimeBoolValue_ = AssignBoolean(parameters, checkParameterID, boolValue);
    runtimeStringValue_ = AssignString(parameters, checkParameterID, stringValue);
    runtimeVector3Value_ = AssignVector3(parameters, checkParameterID, vector3Value);
}

// A null result has two meanings: no variable is wanted (EnteredValue), or the wanted one was not
// found. End tells them apart by looking at getVarMethod as well.
GVar* ActionVarCheck::ResolveCompareVariable() const {
    switch (getVarMethod) {
        case GetVarMethod::EnteredValue:
            return nullptr;
        case GetVarMethod::GlobalVariable:
            return GlobalVariables::GetVariable(compareVariableID, true);
        case GetVarMethod::LocalVariable:
            // An Action stored in an asset belongs to no scene, so it has no local variables to
            // look in, and End will stop the list.
            return isAssetFile ? nullptr : LocalVariables::GetVariable(compareVariableID, localVariables_);
        case GetVarMethod::ComponentVariable: {
            // The null list and the ID of -1 mean that no parameter supplies this component; it
            // comes from the constant ID and the handle alone.
            Variables* component =
                AssignFile<Variables>(nullptr, -1, compareVariablesConstantID, compareVariables.Get());
            return component ? component->GetVariable(compareVariableID) : nullptr;
        }
    }
    return nullptr;
}

ActionEnd ActionVarCheck::End(const ActionSequence& actions) {
    // This must be tested before CheckCondition runs, which takes a null compare variable to mean
    // the entered value and would quietly compare with that instead. When both variables are
    // missing, only this warning is logged.
    if (getVarMethod != GetVarMethod::EnteredValue && !runtimeCompareVariable_) {
        // Indexed by the number of the enum value, so the order must follow GetVarMethod:
        // LocalVariable is 2 and picks the third name.
        const char* names[] = {"EnteredValue", "GlobalVariable", "LocalVariable", "ComponentVariable"};
        LogWarning(
            std::string("The 'Variable: Check' Action halted the ActionList because it cannot find the ") +
            names[static_cast<int>(getVarMethod)] + " to compare with.");
        return GenerateStopActionEnd();
    }
    if (!runtimeVariable_) {
        LogWarning(
            std::string("The 'Variable: Check' Action halted the ActionList because it cannot find the ") +
            VariableLocationName(location) + " Variable with an ID of " + std::to_string(variableID));
        return GenerateStopActionEnd();
    }
    return ProcessResult(CheckCondition(), actions);
}

bool ActionVarCheck::CheckCondition() {
    const GVar* variable = runtimeVariable_;
    const GVar* other = runtimeCompareVariable_;
    if (!variable)
        return false;
    // Types must match, apart from Integer with PopUp. An Integer 3 against a Float 3.0 logs the
    // warning and gives false, and so does any other mismatch, even when the condition asks for
    // the values to differ.
    if (other && other->type != variable->type &&
        !(IsIntegerLike(other->type) && IsIntegerLike(variable->type))) {
        LogWarning("Cannot compare " + variable->label + " and " + other->label +
                   " as they are not the same type!");
        return false;
    }
    switch (variable->type) {
        case VariableType::Boolean: {
            // The comparison with BoolValue::True belongs to the entered value only; another
            // variable's Boolean is used as it is.
            const bool value = other ? other->BooleanValue() : runtimeBoolValue_ == BoolValue::True;
            const bool equal = variable->BooleanValue() == value;
            return boolCondition == BoolCondition::EqualTo ? equal : !equal;
        }
        case VariableType::Integer:
        case VariableType::PopUp:
            return CompareInts(variable->IntegerValue(), intCondition,
                               other ? other->IntegerValue() : runtimeIntValue_);
        case VariableType::Float:
            return CompareFloats(variable->FloatValue(), intCondition,
                                 other ? other->FloatValue() : runtimeFloatValue_);
        case VariableType::String: {
            std::string value = variable->TextValue();
            // Tokens are replaced only in the entered text, at the moment of the check, which is
            // why AssignValues keeps the parameter list. That list must still exist by then.
            std::string compared = other
                                       ? other->TextValue()
                                       : ConvertTokensWithParameters(runtimeStringValue_, runtimeParameters_);
            // Both sides are folded, so "Door" and "DOOR" both become "door" and count as equal.
            if (!checkCase) {
                value = Lower(value);
                compared = Lower(compared);
            }
            const bool equal = value == compared;
            return boolCondition == BoolCondition::EqualTo ? equal : !equal;
        }
        case VariableType::Vector3:
            if (vectorCondition == VectorCondition::MagnitudeGreaterThan)
                return variable->Vector3Value().Magnitude() > runtimeFloatValue_;
            return variable->Vector3Value() == (other ? other->Vector3Value() : runtimeVector3Value_);
    }
    return false;
}

// The runtime members are left out because AssignValues works them out again from these fields.
void ActionVarCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("location", location);
    v.Field("variableID", variableID);
    v.Field("parameterID", parameterID);
    v.Field("variables", variables);
    v.Field("variablesConstantID", variablesConstantID);
    v.Field("getVarMethod", getVarMethod);
    v.Field("compareVariableID", compareVariableID);
    v.Field("compareVariables", compareVariables);
    v.Field("compareVariablesConstantID", compareVariablesConstantID);
    v.Field("intValue", intValue);
    v.Field("floatValue", floatValue);
    v.Field("boolValue", boolValue);
    v.Field("stringValue", stringValue);
    v.Field("vector3Value", vector3Value);
    v.Field("checkParameterID", checkParameterID);
    v.Field("intCondition", intCondition);
    v.Field("boolCondition", boolCondition);
    v.Field("vectorCondition", vectorCondition);
    v.Field("checkCase", checkCase);
    v.Field("isAdditive", isAdditive);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::GetVarMethod>::Names() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr EnumName names[] = {
        {0, "EnteredValue"}, {1, "GlobalVariable"}, {2, "LocalVariable"}, {3, "ComponentVariable"}};
    return names;
}
}  // namespace Engine
