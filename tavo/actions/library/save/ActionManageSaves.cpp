/*
 * Renames or deletes one save through the SaveSystem. Run uses the index that AssignValues
 * resolved, so that call has to come first. For a rename it fetches the new label before looking
 * for the target, and a missing variable ends the Action with no save changed.
 */
#include "tavo/actions/library/save/ActionManageSaves.h"

#include "tavo/actions/library/save/SaveActionTargets.h"
#include "tavo/save/SaveSystem.h"

namespace Tavo {

ActionManageSaves::ActionManageSaves() {
    category = ActionCategory::Save;
    title = "Manage saves";
    description = "Renames or deletes a save file.";
}

void ActionManageSaves::AssignValues(ParameterList* parameters) {
    runtimeSaveIndex_ = AssignInteger(parameters, saveIndexParameterID, saveIndex);
}

float ActionManageSaves::Run() {
    SaveSystem* saves = SaveActionSaveSystem(*this);
    if (!saves)
        return 0.0f;
    const bool rename = manageSaveType == ManageSaveType::RenameSave;
    std::string label;
    if (rename) {
        if (selectSaveType == SelectSaveType::Autosave) {
            LogWarning("The Autosave file cannot be renamed.");
            return 0.0f;
        }
        const std::optional<std::string> text = SaveActionVariableText(varID);
        if (!text) {
            LogWarning("Could not RenameSave - no variable found.");
            return 0.0f;
        }
        label = *text;
    }
    // Only deletion gets this far for the autosave, which is addressed as save 0. It returns
    // before the menu offset, which could otherwise shift the 0 to another save.
    if (selectSaveType == SelectSaveType::Autosave) {
        saves->DeleteSave(0);
        return 0.0f;
    }
    int index = runtimeSaveIndex_;
    if (selectSaveType == SelectSaveType::SlotIndexFromVariable) {
        const std::optional<int> value = SaveActionVariableInt(slotVarID);
        if (!value) {
            LogWarning("Could not rename save - no variable found.");
            return 0.0f;
        }
        index = *value;
    }
    // A save ID names its save directly, so only slot positions get the menu offset. For example,
    // ID 2 stays 2 whatever menuName and elementName hold.
    const bool byID = selectSaveType == SelectSaveType::SetSaveID;
    if (!byID)
        index = SaveActionSlotWithOffset(index, menuName, elementName);
    if (rename) {
        if (byID)
            saves->RenameSaveByID(label, index);
        else
            saves->RenameSave(label, index);
    } else {
        // The one number fills both arguments, and byID tells whether it is a save ID or a slot
        // position.
        saves->DeleteSave(index, index, byID);
    }
    return 0.0f;
}

void ActionManageSaves::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("manageSaveType", manageSaveType);
    v.Field("selectSaveType", selectSaveType);
    v.Field("saveIndex", saveIndex);
    v.Field("saveIndexParameterID", saveIndexParameterID);
    v.Field("varID", varID);
    v.Field("slotVarID", slotVarID);
    v.Field("menuName", menuName);
    v.Field("elementName", elementName);
}

}  // namespace Tavo
