#pragma once
// A named set of variable values that can be assigned in one step (to the globals from the variables
// manager's presets, to a scene's locals from its own presets).
//
//     {"ID": 0, "label": "New game", "presetValues": [{"id": 12, "val": 1}, {"id": 10, "textVal": ""}]}

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "tavo/variables/GVar.h"

namespace Tavo {

// The values one preset gives one variable (all value fields; the variable's type picks what counts).
struct PresetValue {
    int id = 0;  // the variable's ID
    int val = 0;
    float floatVal = 0.0f;
    std::string textVal;
    Engine::Vector3 vector3Val;

    PresetValue() = default;
    // The variable's ID and current values.
    explicit PresetValue(const GVar& variable);

    void VisitFields(Engine::FieldVisitor& visitor);
};

class VarPreset {
public:
    std::string label = "New preset";
    int ID = 0;
    std::vector<PresetValue> presetValues;

    VarPreset() = default;
    // A new preset for a list whose presets use `idsInUse` (the lowest ID from 0 not in use), with an
    // entry holding the current values of each of `variables`.
    VarPreset(std::span<const GVar> variables, std::span<const int> idsInUse);

    // The entry for the variable; when there is none, one is made from its current values and added.
    // The reference lasts until the next entry is added.
    PresetValue& GetPresetValue(const GVar& variable);
    // The entry for that variable ID; nullptr when there is none.
    const PresetValue* GetPresetValue(int variableID) const;
    // Adds entries (from their current values) for the variables that have none.
    void UpdateCollection(std::span<const GVar> variables);
    void UpdateCollection(const GVar& variable);

    void VisitFields(Engine::FieldVisitor& visitor);
};

// The preset with that ID in `presets`; nullptr when none.
const VarPreset* FindPreset(std::span<const VarPreset> presets, int presetID);

}  // namespace Tavo
