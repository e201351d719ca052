/*
 * Copies the value of one variable into another, with the conversion between types left to
 * CopyFromVariable. AssignParentList must come first, since AssignValues uses the local variables
 * it finds to resolve both ends. Run then copies, announces the change and uploads the target.
 */
#include "tavo/actions/library/variable/ActionVarCopy.h"

#include "tavo/actions/ActionListManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/Variables.h"

namespace Tavo {

ActionVarCopy::ActionVarCopy() {
    category = ActionCategory::Variable;
    title = "Copy";
    description =
        "Copies the value of one Variable to another. This can be between Global and Local "
        "Variables, and between Variables of different types.";
}

void ActionVarCopy::AssignParentList(ActionList* actionList) {
    localVariables_ = LocalVariablesFor(actionList);
}

void ActionVarCopy::AssignValues(ParameterList* parameters) {
    // Each end has its own location, ID, parameter and component, so a copy can cross from one
    // kind of storage to another. Both share the local variables of the list that holds this
    // Action.
    runtimeOldVariable_ = ResolveVariable(oldLocation, oldVariableID, parameters, oldParameterID,
                                          oldVariables, oldVariablesConstantID, isAssetFile, localVariables_);
    runtimeNewVariable_ = ResolveVariable(newLocation, newVariableID, parameters, newParameterID,
                                          newVariables, newVariablesConstantID, isAssetFile, localVariables_);
}

float ActionVarCopy::Run() {
    if (!runtimeOldVariable_ || !runtimeNewVariable_) {
        LogWarning("Cannot copy variable since it cannot be found!");
        return 0.0f;
    }
    // The location of the source goes along with its value, as CopyFromVariable asks for both.
    runtimeNewVariable_.variable->CopyFromVariable(*runtimeOldVariable_.variable,
                                                   runtimeOldVariable_.location);
    // The copy stands even when there is no manager to tell about it.
    if (ActionListManager* manager = KickStarter::actionListManager())
        manager->VariableChanged();
    // Only the target is uploaded, since the source was just read.
    runtimeNewVariable_.Upload();
    return 0.0f;
}

void ActionVarCopy::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("oldLocation", oldLocation);
    v.Field("oldVariableID", oldVariableID);
    v.Field("oldParameterID", oldParameterID);
    v.Field("oldVariables", oldVariables);
    v.Field("oldVariablesConstantID", oldVariablesConstantID);
    v.Field("newLocation", newLocation);
    v.Field("newVariableID", newVariableID);
    v.Field("newParameterID", newParameterID);
    v.Field("newVariables", newVariables);
    v.Field("newVariablesConstantID", newVariablesConstantID);
}

}  // namespace Tavo
