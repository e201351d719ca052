/*
 * Looks up variable definitions, presets and label sets by ID in the asset's own vectors, and
 * names its fields for a visitor.
 */
#include "tavo/variables/VariablesManager.h"

#include "tavo/variables/VariableLists.h"

namespace Tavo {

const GVar* VariablesManager::GetVariable(int id) const {
    return FindVariable(std::span<const GVar>(vars), id);
}

const PopUpLabelData* VariablesManager::GetPopUpLabelData(int id) const {
    if (id <= 0)
        return nullptr;
    // With duplicate IDs the first match wins; the returned pointer dangles once popUpLabelData
    // reallocates.
    for (const PopUpLabelData& data : popUpLabelData) {
        if (data.id == id)
            return &data;
    }
    return nullptr;
}

const VarPreset* VariablesManager::GetPreset(int presetID) const {
    return FindPreset(varPresets, presetID);
}

void VariablesManager::VisitFields(Engine::FieldVisitor& v) {
    v.Field("vars", vars);
    v.Field("varPresets", varPresets);
    v.Field("updateRuntime", updateRuntime);
    v.Field("popUpLabelData", popUpLabelData);
}

}  // namespace Tavo
