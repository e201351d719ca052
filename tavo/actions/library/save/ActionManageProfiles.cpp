/*
 * Creates, renames, deletes or switches save profiles through Options and the SaveSystem.
 * AssignValues must come first, as Run reads the resolved index and not profileIndex. Run then
 * checks that profiles are enabled, handles creation on its own, and for the other operations
 * gathers the label, resolves the target to a profile ID and acts on it. A failed lookup on that
 * second route returns before any profile is touched.
 */
#include "tavo/actions/library/save/ActionManageProfiles.h"

#include "tavo/actions/library/save/SaveActionTargets.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/save/Options.h"
#include "tavo/save/SaveSystem.h"

namespace Tavo {

ActionManageProfiles::ActionManageProfiles() {
    category = ActionCategory::Save;
    title = "Manage profiles";
    description = "Creates, renames, deletes or switches to a save game profile.";
}

void ActionManageProfiles::AssignValues(ParameterList* parameters) {
    runtimeProfileIndex_ = AssignInteger(parameters, profileIndexParameterID, profileIndex);
}

float ActionManageProfiles::Run() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->useProfiles) {
        LogWarning("Save game profiles are not enabled - please set in Settings Manager to use this Action.");
        return 0.0f;
    }
    Options* options = SaveActionOptions(*this);
    SaveSystem* saves = SaveActionSaveSystem(*this);
    if (!options || !saves)
        return 0.0f;
    if (manageProfileType == ManageProfileType::CreateProfile) {
        std::string label;
        // A missing variable does not stop creation: the warning is logged and the profile is
        // created with an empty label. Renaming, by contrast, gives up.
        if (useCustomLabel) {
            if (const std::optional<std::string> text = SaveActionVariableText(varID))
                label = *text;
            else
                LogWarning("Could not CreateProfile - no variable found.");
        }
        options->CreateProfile(label);
        return 0.0f;
    }
    std::string label;
    if (manageProfileType == ManageProfileType::RenameProfile) {
        const std::optional<std::string> text = SaveActionVariableText(varID);
        if (!text) {
            LogWarning("Could not RenameProfile - no variable found.");
            return 0.0f;
        }
        label = *text;
    }
    int id = -1;
    // Despite its name, deleteProfileType picks the target for renaming and switching as well as
    // deleting.
    switch (deleteProfileType) {
        case DeleteProfileType::ActiveProfile:
            id = options->GetActiveProfileID();
            break;
        case DeleteProfileType::SetProfileID:
            // Here the resolved number is already a profile ID; in the slot cases below the same
            // field is a position that still has to be converted.
            id = runtimeProfileIndex_;
            break;
        case DeleteProfileType::SetSlotIndex:
        case DeleteProfileType::SlotIndexFromVariable: {
            int index = runtimeProfileIndex_;
            if (deleteProfileType == DeleteProfileType::SlotIndexFromVariable) {
                const std::optional<int> value = SaveActionVariableInt(slotVarID);
                if (!value) {
                    LogWarning("Could not get profile slot index - no variable found.");
                    return 0.0f;
                }
                index = *value;
            }
            // The menu offset is applied to the slot before the conversion, whether the slot was
            // literal or came from a variable. A negative ID means no profile sits at that
            // position.
            index = SaveActionSlotWithOffset(index, menuName, elementName);
            id = options->ProfileIndexToID(index, true);
            if (id < 0) {
                LogWarning("Invalid profile index: " + std::to_string(index) + " - nothing to delete!");
                return 0.0f;
            }
            break;
        }
    }
    // Creation has already returned, so the last branch is deletion. A new manageProfileType value
    // would also land there unless it is given its own branch.
    if (manageProfileType == ManageProfileType::SwitchActiveProfile)
        options->SwitchProfileID(id);
    else if (manageProfileType == ManageProfileType::RenameProfile)
        options->RenameProfileID(label, id);
    else
        saves->DeleteProfileID(id);
    return 0.0f;
}

// runtimeProfileIndex_ is left out because AssignValues works it out afresh from the fields
// visited here.
void ActionManageProfiles::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("manageProfileType", manageProfileType);
    v.Field("deleteProfileType", deleteProfileType);
    v.Field("profileIndex", profileIndex);
    v.Field("profileIndexParameterID", profileIndexParameterID);
    v.Field("varID", varID);
    v.Field("slotVarID", slotVarID);
    v.Field("useCustomLabel", useCustomLabel);
    v.Field("menuName", menuName);
    v.Field("elementName", elementName);
}

}  // namespace Tavo
