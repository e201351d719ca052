// GVar's link traffic: mirroring a value into the options or announcing it to custom code.

#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tavo/variables/VariablesData.h"
#include "tavo/variables/services/VariableOptions.h"

namespace Tavo {

// Moves a global's value across its link. Upload either saves the whole options-linked set or
// tells the event manager, while Download acts only on custom-script links, because options values
// come back through RuntimeVariables instead. Both return at once for the Local location, so a
// local variable's link setting has no effect here. A missing service makes either call a no-op.
void GVar::Upload(VariableLocation location, Variables* variables) {
    if (location == VariableLocation::Local)
        return;
    switch (link) {
        case VarLink::OptionsData: {
            auto* options = KickStarter::options<IVariableOptions>();
            if (!options)
                return;
            // Refreshes the custom-script globals before the snapshot; Download ignores options
            // links, so the value just set on this variable is not overwritten.
            GlobalVariables::DownloadAll();
            options->SaveLinkedVariables(
                CreateVariablesData(GlobalVariables::GetAllVars(), true, VariableLocation::Global));
            return;
        }
        case VarLink::CustomScript:
            if (EventManager* events = KickStarter::eventManager())
                events->Call_OnUploadVariable(this, variables);
            return;
        case VarLink::None:
        case VarLink::PlaymakerVariable:
            return;
    }
}

void GVar::Download(VariableLocation location, Variables* variables) {
    if (location == VariableLocation::Local || link != VarLink::CustomScript)
        return;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnDownloadVariable(this, variables);
}

bool GVar::IsGlobalVariable() const {
    const RuntimeVariables* runtime = KickStarter::runtimeVariables();
    if (!runtime)
        return false;
    // Compares addresses, not IDs, so a copy of a global, or a local that shares its ID, gives
    // false.
    for (const GVar& global : runtime->GetGlobalVars()) {
        if (&global == this)
            return true;
    }
    return false;
}

}  // namespace Tavo
