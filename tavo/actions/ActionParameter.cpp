/*
 * Holds one typed parameter of a list as a set of value fields, of which parameterType tells which
 * ones count. Setting a value first clears the other value fields, so nothing from an earlier
 * value remains. Variable parameters store an id in intValue, and GetVariable turns it into the
 * variable itself. FindParameter looks a parameter up by ID, not by its position in the list.
 */
#include "tavo/actions/ActionParameter.h"

#include <algorithm>

#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/Tokens.h"
#include "tavo/variables/Variables.h"

namespace Tavo {

namespace {

// Shared by ParameterTypeName and the EnumTraits at the end, so both give the same names. The
// numbers must match the values of ParameterType.
constexpr Engine::EnumName kTypeNames[] = {
    {0, "SceneObject"}, {1, "InventoryItem"}, {2, "GlobalVariable"}, {3, "LocalVariable"},
    {4, "String"},      {5, "Float"},         {6, "Integer"},        {7, "Boolean"},
    {8, "AssetObject"}, {9, "Vector3"},       {10, "Document"},      {11, "ComponentVariable"}};

}  // namespace

// Gives an empty string, never null, for a value outside the table.
const char* ParameterTypeName(ParameterType type) {
    for (const Engine::EnumName& entry : kTypeNames) {
        if (entry.value == static_cast<int>(type))
            return entry.name;
    }
    return "";
}

// The label counts from one while the ID counts from zero: ID 0 is shown as "Parameter 1".
ActionParameter::ActionParameter(int id) : label("Parameter " + std::to_string(id + 1)), ID(id) {}

// Picks an ID for a new parameter in one pass, moving on each time the candidate is met. With ids
// in ascending order this is the lowest free one: 0, 1, 3 gives 2, and an empty list gives 0.
ActionParameter ActionParameter::NewForList(std::span<const int> idsInUse) {
    int candidate = 0;
    for (int used : idsInUse) {
        if (candidate == used)
            ++candidate;
    }
    return ActionParameter(candidate);
}

// Label, ID and type are always copied; without alsoCopyValues the value fields keep their
// defaults.
ActionParameter::ActionParameter(const ActionParameter& other, bool alsoCopyValues)
    : label(other.label), ID(other.ID), parameterType(other.parameterType) {
    if (alsoCopyValues)
        CopyValues(other);
}

// Copies values only, leaving label, ID and parameterType as they are. A new value field has to be
// added here, because Reset and each SetValue clear through this method.
void ActionParameter::CopyValues(const ActionParameter& other) {
    intValue = other.intValue;
    floatValue = other.floatValue;
    stringValue = other.stringValue;
    sceneObjectValue = other.sceneObjectValue;
    objectValue = other.objectValue;
    vector3Value = other.vector3Value;
    objectParameterReferences = other.objectParameterReferences;
    variables = other.variables;
}

// Puts objectParameterReferences back to its default too, which the SetValue overloads preserve.
void ActionParameter::Reset() {
    CopyValues(ActionParameter());
}

// Tells whether the type makes use of intValue, be it as a plain number, an item or variable id,
// or the constant ID that goes with a scene object.
bool ActionParameter::IsIntegerBased() const {
    switch (parameterType) {
        case ParameterType::SceneObject:
        case ParameterType::InventoryItem:
        case ParameterType::GlobalVariable:
        case ParameterType::LocalVariable:
        case ParameterType::Integer:
        case ParameterType::Boolean:
        case ParameterType::Document:
        case ParameterType::ComponentVariable:
            return true;
        default:
            return false;
    }
}

void ActionParameter::FillDefaultLabel() {
    if (label.empty())
        label = "Parameter " + std::to_string(ID + 1);
}

namespace {

// Every value field to its default, keeping objectParameterReferences.
void ClearValues(ActionParameter& parameter) {
    // Saved first because CopyValues overwrites it: it is a setting of the parameter, not part of
    // the value being replaced.
    const ObjectParameterReferences references = parameter.objectParameterReferences;
    parameter.CopyValues(ActionParameter());
    parameter.objectParameterReferences = references;
}

}  // namespace

// Like the other overloads, this neither checks nor changes parameterType, so the caller has to
// choose the one that fits the type.
void ActionParameter::SetValue(int value) {
    ClearValues(*this);
    intValue = value;
}

void ActionParameter::SetValue(float value) {
    ClearValues(*this);
    floatValue = value;
}

void ActionParameter::SetValue(const std::string& value) {
    ClearValues(*this);
    // Tokens are replaced now, so the stored text keeps what they stood for at this moment and
    // does not follow later changes.
    stringValue = ConvertTokens(value);
}

void ActionParameter::SetValue(const Engine::Vector3& value) {
    ClearValues(*this);
    vector3Value = value;
}

void ActionParameter::SetValue(Engine::SceneObject* object) {
    ClearValues(*this);
    sceneObjectValue = object;
}

void ActionParameter::SetValue(Engine::Asset* asset) {
    ClearValues(*this);
    objectValue.Set(asset);
}

// Keeps the constant ID beside the object; the overload without an ID leaves intValue at its
// default.
void ActionParameter::SetValue(Engine::SceneObject* object, int constantID) {
    ClearValues(*this);
    sceneObjectValue = object;
    intValue = constantID;
}

// The id is looked up within this component, so the two fields belong together; GetVariable needs
// both.
void ActionParameter::SetValue(Variables* component, int variableID) {
    ClearValues(*this);
    variables = component;
    intValue = variableID;
}

// Finds the variable that the parameter refers to. The result is null for a type that is not a
// variable, and for a component that no longer exists, so callers have to test it.
GVar* ActionParameter::GetVariable() const {
    switch (parameterType) {
        case ParameterType::GlobalVariable: {
            GVar* variable = GlobalVariables::GetVariable(intValue);
            // A global variable is downloaded before it is handed out, so that the caller reads
            // its current value; the other two kinds are returned as found.
            if (variable)
                variable->Download(VariableLocation::Global);
            return variable;
        }
        case ParameterType::LocalVariable:
            return LocalVariables::GetVariable(intValue);
        case ParameterType::ComponentVariable:
            if (Variables* component = variables.Get())
                return component->GetVariable(intValue);
            return nullptr;
        default:
            return nullptr;
    }
}

void ActionParameter::VisitFields(Engine::FieldVisitor& v) {
    v.Field("label", label);
    v.Field("ID", ID);
    v.Field("parameterType", parameterType);
    v.Field("intValue", intValue);
    v.Field("floatValue", floatValue);
    v.Field("stringValue", stringValue);
    v.Field("sceneObjectValue", sceneObjectValue);
    v.Field("objectValue", objectValue);
    v.Field("vector3Value", vector3Value);
    v.Field("objectParameterReferences", objectParameterReferences);
    v.Field("variables", variables);
}

// Returns the first parameter with this ID, or null for a missing list, a negative id or no match.
// The pointer leads into the list itself, so it holds only while that element stays in place.
ActionParameter* FindParameter(ParameterList* parameters, int id) {
    if (!parameters || id < 0)
        return nullptr;
    auto found = std::find_if(parameters->begin(), parameters->end(),
                              [id](const ActionParameter& parameter) { return parameter.ID == id; });
    return found == parameters->end() ? nullptr : &*found;
}

const ActionParameter* FindParameter(const ParameterList* parameters, int id) {
    // The cast only lets both overloads share one search, which changes nothing, and the result
    // becomes const again on return.
    return FindParameter(const_cast<ParameterList*>(parameters), id);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::ParameterType>::Names() {
    return Tavo::kTypeNames;
}

std::span<const EnumName> EnumTraits<Tavo::ObjectParameterReferences>::Names() {
    static constexpr EnumName names[] = {{0, "ReferenceTemplate"}, {1, "ReferenceSceneInstance"}};
    return names;
}

}  // namespace Engine
