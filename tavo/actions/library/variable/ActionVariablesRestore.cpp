/*
 * Resets the global variables in place through references, and uses isRunning to spread one
 * execution over two calls of Run. The restore stands before that check, so it happens on both
 * calls, before and after the pause.
 */
#include "tavo/actions/library/variable/ActionVariablesRestore.h"

#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"

namespace Tavo {

ActionVariablesRestore::ActionVariablesRestore() {
    category = ActionCategory::Variable;
    title = "Variables Restore";
    description = "This is a blank Action template.";
}

float ActionVariablesRestore::Run() {
    for (GVar& variable : GlobalVariables::GetAllVars())
        variable.RestoreBackupValue();
    if (!isRunning) {
        isRunning = true;
        return defaultPauseTime;
    }
    isRunning = false;
    return 0.0f;
}

void ActionVariablesRestore::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("parameterID", parameterID);
}

}  // namespace Tavo
