/*
 * Builds and searches presets, which are lists of value entries matched to variables by ID, with
 * linear scans where the first match wins. Updating only adds missing entries, so values already
 * set in a preset survive later changes of the variables.
 */
#include "tavo/variables/VarPreset.h"

#include <algorithm>

namespace Tavo {

PresetValue::PresetValue(const GVar& variable)
    : id(variable.id),
      val(variable.val),
      floatVal(variable.floatVal),
      textVal(variable.textVal),
      vector3Val(variable.vector3Val) {}

void PresetValue::VisitFields(Engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("val", val);
    v.Field("floatVal", floatVal);
    v.Field("textVal", textVal);
    v.Field("vector3Val", vector3Val);
}

VarPreset::VarPreset(std::span<const GVar> variables, std::span<const int> idsInUse) {
    // Each candidate is checked against the whole list, so `idsInUse` may be unsorted: {3, 0, 1}
    // gives 2.
    while (std::find(idsInUse.begin(), idsInUse.end(), ID) != idsInUse.end())
        ++ID;
    UpdateCollection(variables);
}

PresetValue& VarPreset::GetPresetValue(const GVar& variable) {
    for (PresetValue& value : presetValues) {
        if (value.id == variable.id)
            return value;
    }
    return presetValues.emplace_back(variable);
}

const PresetValue* VarPreset::GetPresetValue(int variableID) const {
    for (const PresetValue& value : presetValues) {
        if (value.id == variableID)
            return &value;
    }
    return nullptr;
}

void VarPreset::UpdateCollection(std::span<const GVar> variables) {
    for (const GVar& variable : variables)
        UpdateCollection(variable);
}

void VarPreset::UpdateCollection(const GVar& variable) {
    // Called for its side effect of adding a missing entry; an entry that exists is left as it is,
    // and the returned reference is not needed.
    GetPresetValue(variable);
}

void VarPreset::VisitFields(Engine::FieldVisitor& v) {
    v.Field("label", label);
    v.Field("ID", ID);
    v.Field("presetValues", presetValues);
}

const VarPreset* FindPreset(std::span<const VarPreset> presets, int presetID) {
    for (const VarPreset& preset : presets) {
        if (preset.ID == presetID)
            return &preset;
    }
    return nullptr;
}

}  // namespace Tavo
