/*
 * Finds an active input in the settings by its ID and sets whether it is enabled, all in one call.
 */
#include "tavo/actions/library/input/ActionInputActive.h"

#include <string>

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

ActionInputActive::ActionInputActive() {
    category = ActionCategory::Input;
    title = "Toggle active";
    description = "Enables or disables an Active Input, a named button that runs an ActionList.";
}

float ActionInputActive::Run() {
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->activeInputs.empty()) {
        LogWarning("No Active Inputs found! Is the Settings Manager assigned properly?");
        return 0.0f;
    }
    // Iterates by reference so that SetEnabled changes the entry in the settings and not a copy.
    for (ActiveInput& activeInput : settings->activeInputs) {
        // Compares IDs, not positions, so ID 2 may stand first in the list. The first match ends
        // the search, and a later duplicate is left unchanged.
        if (activeInput.ID != activeInputID)
            continue;
        activeInput.SetEnabled(newState);
        return 0.0f;
    }
    LogWarning("Couldn't find the Active Input with ID=" + std::to_string(activeInputID));
    return 0.0f;
}

void ActionInputActive::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("activeInputID", activeInputID);
    v.Field("newState", newState);
}

}  // namespace Tavo
