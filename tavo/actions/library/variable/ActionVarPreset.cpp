/*
 * Assigns a whole preset of values to the global variables or to the local ones. AssignValues
 * settles the preset ID, and Run hands over to AssignGlobal or AssignLocal by location. Both look
 * the preset up before assigning it, so an unknown ID is reported and changes nothing. The local
 * path also relies on AssignParentList having found the local variables.
 */
#include "tavo/actions/library/variable/ActionVarPreset.h"

#include <string>

#include "tavo/actions/library/variable/VariableTarget.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/LocalVariables.h"
#include "tavo/variables/RuntimeVariables.h"

namespace Tavo {

ActionVarPreset::ActionVarPreset() {
    category = ActionCategory::Variable;
    title = "Assign preset";
    description = "Bulk-assigns all Global or Local Variables to the values stored in a preset.";
}

void ActionVarPreset::AssignParentList(ActionList* actionList) {
    localVariables_ = LocalVariablesFor(actionList);
}

void ActionVarPreset::AssignValues(ParameterList* parameters) {
    runtimePresetID_ = AssignInteger(parameters, parameterID, presetID);
}

float ActionVarPreset::Run() {
    // Presets exist for the global and the local variables only, so any other location means the
    // global ones.
    if (location == VariableLocation::Local)
        AssignLocal();
    else
        AssignGlobal();
    return 0.0f;
}

void ActionVarPreset::AssignGlobal() const {
    RuntimeVariables* runtimeVariables = KickStarter::runtimeVariables();
    // Missing runtime variables and an unknown preset end in the same warning. The pointer is
    // tested first because GetPreset is called through it.
    if (!runtimeVariables || !runtimeVariables->GetPreset(runtimePresetID_)) {
        LogWarning("Cannot assign preset: there is no Global variable preset with an ID of " +
                   std::to_string(runtimePresetID_));
        return;
    }
    // ignoreOptionLinked applies to this path only; the local assignment takes no such flag.
    runtimeVariables->AssignFromPreset(runtimePresetID_, ignoreOptionLinked);
}

void ActionVarPreset::AssignLocal() const {
    // Tested before the lookup so that an asset gets its own explanation and not the warning about
    // an unknown ID.
    if (isAssetFile) {
        LogWarning("Cannot assign a Local variable preset from an ActionList asset, which has no scene.");
        return;
    }
    if (!localVariables_ || !localVariables_->GetPreset(runtimePresetID_)) {
        LogWarning("Cannot assign preset: there is no Local variable preset with an ID of " +
                   std::to_string(runtimePresetID_));
        return;
    }
    localVariables_->AssignFromPreset(runtimePresetID_);
}

void ActionVarPreset::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("location", location);
    v.Field("presetID", presetID);
    v.Field("parameterID", parameterID);
    v.Field("ignoreOptionLinked", ignoreOptionLinked);
}

}  // namespace Tavo
