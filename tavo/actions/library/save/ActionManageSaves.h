#pragma once
// ActionManageSaves ("Save: Manage saves"): deletes a save, or renames it with the text of a
// global variable. The save is the autosave, a slot index (literal or from a variable) or a save ID.
//
//     {"type": "ActionManageSaves", "manageSaveType": "RenameSave", "selectSaveType": "SetSaveID",
//      "saveIndex": 2, "varID": 4}

#include <string>

#include "tavo/actions/Action.h"
#include "tavo/actions/library/save/SaveActionEnums.h"

namespace Tavo {

class ActionManageSaves final : public Action {
public:
    ManageSaveType manageSaveType = ManageSaveType::DeleteSave;
    SelectSaveType selectSaveType = SelectSaveType::SetSlotIndex;
    int saveIndex = 0;
    int saveIndexParameterID = -1;
    int varID = -1;
    int slotVarID = -1;
    std::string menuName;
    std::string elementName;

    ActionManageSaves();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeSaveIndex_ = 0;
};

}  // namespace Tavo
