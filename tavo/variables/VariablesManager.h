#pragma once
// VariablesManager: the configuration asset (one of the eight managers) that defines the global
// variables, their presets and the shared pop-up label sets. Read-only at run time: the live globals
// are copies held by RuntimeVariables.
//
//     {"type": "VariablesManager",
//      "vars": [{"id": 0, "label": "Met the maid", "type": "Boolean"},
//               {"id": 12, "label": "Chapter", "type": "Integer", "val": 1}],
//      "varPresets": [...], "popUpLabelData": [...]}

#include <vector>

#include "engine/core/Asset.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/PopUpLabelData.h"
#include "tavo/variables/VarPreset.h"

namespace Tavo {

class VariablesManager final : public Engine::Asset {
public:
    std::vector<GVar> vars;  // the global variable definitions
    std::vector<VarPreset> varPresets;
    bool updateRuntime = true;  // editor use
    std::vector<PopUpLabelData> popUpLabelData;

    // The definition with that ID; nullptr when none.
    const GVar* GetVariable(int id) const;
    // The label set with that ID; nullptr for IDs of 0 or less and for unknown IDs.
    const PopUpLabelData* GetPopUpLabelData(int id) const;
    // The preset with that ID; nullptr when none.
    const VarPreset* GetPreset(int presetID) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
