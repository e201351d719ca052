/*
 * Looks up what the save Actions work on, going through KickStarter and GlobalVariables afresh on
 * each call. Missing systems are logged here in the calling Action's name, but a missing variable
 * only gives nullopt, so the caller words that warning.
 */
#include "tavo/actions/library/save/SaveActionTargets.h"

#include "tavo/actions/Action.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/save/Options.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"

namespace Tavo {

// The result may be null, and the warning is already logged by then, so callers just give up
// quietly.
SaveSystem* SaveActionSaveSystem(const Action& action) {
    SaveSystem* saves = KickStarter::saveSystem<SaveSystem>();
    if (!saves)
        action.LogWarning("Cannot save or load: there is no SaveSystem.");
    return saves;
}

Options* SaveActionOptions(const Action& action) {
    Options* options = KickStarter::options<Options>();
    if (!options)
        action.LogWarning("Cannot change the options: there is no Options component.");
    return options;
}

std::optional<std::string> SaveActionVariableText(int varID) {
    const GVar* variable = GlobalVariables::GetVariable(varID);
    if (!variable)
        return std::nullopt;
    // Without Options the text is still returned, in language 0.
    const Options* options = KickStarter::options<Options>();
    return variable->GetValue(options ? options->GetLanguage() : 0);
}

std::optional<int> SaveActionVariableInt(int varID) {
    const GVar* variable = GlobalVariables::GetVariable(varID);
    if (!variable)
        return std::nullopt;
    return variable->IntegerValue();
}

int SaveActionSlotWithOffset(int index, const std::string&, const std::string&) {
    return index;
}

}  // namespace Tavo
