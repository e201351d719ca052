#pragma once
// ActionParameter: one typed value that a caller hands to an action list before running it (and
// that the list's Actions read just before they run). Plain data, owned by the list, asset or
// component that holds it. Which value field carries the value depends on parameterType:
//
//   SceneObject        sceneObjectValue, and intValue = its ConstantID when known
//   InventoryItem, GlobalVariable, LocalVariable, Integer, Boolean (1 true, 0 false), Document
//                      intValue
//   String             stringValue
//   Float              floatValue
//   AssetObject        objectValue
//   Vector3            vector3Value
//   ComponentVariable  variables (a Variables component) and intValue (the variable's ID)
//
// Content: {"ID": 0, "label": "Door", "parameterType": "SceneObject", "sceneObjectValue": "Door"}.
// An empty label reads as "Parameter " + (ID + 1) once the holder has loaded (FillDefaultLabel).

#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Vector3.h"

namespace Tavo {

class GVar;
class Variables;

enum class ParameterType : int {
    SceneObject = 0,
    InventoryItem = 1,
    GlobalVariable = 2,
    LocalVariable = 3,
    String = 4,
    Float = 5,
    Integer = 6,
    Boolean = 7,
    AssetObject = 8,
    Vector3 = 9,
    Document = 10,
    ComponentVariable = 11
};

// For scene-object values sent to an asset: the object itself (a stored template) or the scene
// instance by its ConstantID.
enum class ObjectParameterReferences : int { ReferenceTemplate = 0, ReferenceSceneInstance = 1 };

// "SceneObject", "InventoryItem", ...; "" outside the enum.
const char* ParameterTypeName(ParameterType type);

class ActionParameter {
public:
    std::string label;
    int ID = 0;
    ParameterType parameterType = ParameterType::SceneObject;
    int intValue = -1;
    float floatValue = 0.0f;
    std::string stringValue;
    Engine::Handle<Engine::SceneObject> sceneObjectValue;
    Engine::AssetRef<Engine::Asset> objectValue;
    Engine::Vector3 vector3Value;
    ObjectParameterReferences objectParameterReferences = ObjectParameterReferences::ReferenceTemplate;
    Engine::Handle<Variables> variables;

    // ID 0 with an empty label (content fills in the rest).
    ActionParameter() = default;
    // That ID, the label "Parameter " + (id + 1) and default values.
    explicit ActionParameter(int id);
    // A new parameter for a list whose parameters use `idsInUse`: the candidate ID starts at 0 and
    // is raised by one whenever it equals an entry, taking the entries in order.
    static ActionParameter NewForList(std::span<const int> idsInUse);
    // Same label, ID and type; the values copied, or the defaults.
    ActionParameter(const ActionParameter& other, bool alsoCopyValues);
    ActionParameter(const ActionParameter&) = default;
    ActionParameter& operator=(const ActionParameter&) = default;

    // Every value field from `other` (not label, ID or type).
    void CopyValues(const ActionParameter& other);
    // Every value field to its default (objectParameterReferences included).
    void Reset();
    // SceneObject, InventoryItem, GlobalVariable, LocalVariable, Integer, Boolean, Document and
    // ComponentVariable.
    bool IsIntegerBased() const;
    // "Parameter " + (ID + 1) when the label is empty.
    void FillDefaultLabel();

    // Each form sets its field(s) and resets every other value field (not objectParameterReferences).
    void SetValue(int value);
    void SetValue(float value);
    // The text with its tokens replaced now (later changes of the variables do not follow).
    void SetValue(const std::string& value);
    void SetValue(const Engine::Vector3& value);
    // The object; intValue -1.
    void SetValue(Engine::SceneObject* object);
    void SetValue(Engine::Asset* asset);
    // The object and its ConstantID.
    void SetValue(Engine::SceneObject* object, int constantID);
    // A variable of a Variables component, by ID.
    void SetValue(Variables* component, int variableID);

    // The variable the value refers to: GlobalVariable (refreshed from its link first),
    // LocalVariable (the current scene's) or ComponentVariable; nullptr for other types or when the
    // variable is missing. Valid for the duration of a call.
    GVar* GetVariable() const;

    // SceneObject: its ConstantID as text ("" without an object; "" with a warning when it has no
    // ConstantID); String: the text; Float: the number; AssetObject: the resource name; Vector3:
    // "x,y,z"; otherwise intValue.
    std::string GetValueAsString() const;
    // The display form: an object's name, a variable's label, else GetValueAsString().
    std::string GetLabel() const;
    // The saved form (texts escaped so they can sit in "|"/":" records).
    std::string GetSaveData() const;
    // Reads a saved form written by GetSaveData; text that does not parse gives 0, the zero vector
    // or no object.
    void LoadData(const std::string& text);

    void VisitFields(Engine::FieldVisitor& visitor);
};

using ParameterList = std::vector<ActionParameter>;

// The first parameter with that ID, or nullptr (also for no list or id < 0).
ActionParameter* FindParameter(ParameterList* parameters, int id);
const ActionParameter* FindParameter(const ParameterList* parameters, int id);

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ParameterType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ObjectParameterReferences> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
