/*
 * Fills a type registry with the library's Action classes, pairing each class with a text name.
 * One function makes all the calls in a row, grouped by category, and keeps no state of its own;
 * everything it adds goes into the registry passed in by the caller. The includes supply the class
 * definitions that the template calls are given.
 */
#include "tavo/actions/library/ActionsLibraryTypes.h"

#include "tavo/actions/RegisterAction.h"
#include "tavo/actions/library/actionList/ActionComment.h"
#include "tavo/actions/library/actionList/ActionListControl.h"
#include "tavo/actions/library/actionList/ActionParallel.h"
#include "tavo/actions/library/actionList/ActionParamCheck.h"
#include "tavo/actions/library/actionList/ActionParamSet.h"
#include "tavo/actions/library/actionList/ActionRunActionList.h"
#include "tavo/actions/library/actionList/ActionWaitMultiple.h"
#include "tavo/actions/library/custom/ActionTemplates.h"
#include "tavo/actions/library/engine/ActionPause.h"
#include "tavo/actions/library/engine/ActionPlatformCheck.h"
#include "tavo/actions/library/engine/ActionSystemLock.h"
#include "tavo/actions/library/engine/ActionTimescale.h"
#include "tavo/actions/library/input/ActionInputActive.h"
#include "tavo/actions/library/input/ActionInputCheck.h"
#include "tavo/actions/library/input/ActionQTE.h"
#include "tavo/actions/library/menu/ActionMenuCheck.h"
#include "tavo/actions/library/menu/ActionMenuElements.h"
#include "tavo/actions/library/menu/ActionMenuState.h"
#include "tavo/actions/library/thirdParty/ActionADReward.h"
#include "tavo/actions/library/thirdParty/ActionCinemaDirector.h"
#include "tavo/actions/library/thirdParty/ActionPlayMaker.h"
#include "tavo/actions/library/variable/ActionRandomCheck.h"
#include "tavo/actions/library/variable/ActionVarCheck.h"
#include "tavo/actions/library/variable/ActionVarCopy.h"
#include "tavo/actions/library/variable/ActionVarPopup.h"
#include "tavo/actions/library/variable/ActionVarPreset.h"
#include "tavo/actions/library/variable/ActionVarSequence.h"
#include "tavo/actions/library/variable/ActionVarSet.h"
#include "tavo/actions/library/variable/ActionVariablesRestore.h"

namespace Tavo {

// Each call passes the class as a template argument and its name as a string, and the two are
// spelled alike throughout. The string is what data carries in its "type" entry, as in {"type":
// "ActionComment"}, so renaming a class in C++ does not require changing the string, while
// changing the string would cut off data that uses the old one. A new Action needs both its
// include above and a line here.
void RegisterActionsLibraryTypes(Engine::TypeRegistry& registry) {
    // ActionList
    RegisterAction<ActionRunActionList>(registry, "ActionRunActionList");
    // This Action and the next two share the header ActionListControl.h, so one include serves
    // three registrations.
    RegisterAction<ActionStopActionList>(registry, "ActionStopActionList");
    RegisterAction<ActionPauseActionList>(registry, "ActionPauseActionList");
    RegisterAction<ActionCheckActionList>(registry, "ActionCheckActionList");
    // The name registered here is the class name and not the title shown for the Action: this one
    // is titled "Run in parallel" and ActionStopActionList is titled "Kill", yet data refers to
    // both by the strings in this list.
    RegisterAction<ActionParallel>(registry, "ActionParallel");
    RegisterAction<ActionWaitMultiple>(registry, "ActionWaitMultiple");
    // Data written with this name can then set the fields that the class visits, here commentText
    // and acLogType.
    RegisterAction<ActionComment>(registry, "ActionComment");
    RegisterAction<ActionParamSet>(registry, "ActionParamSet");
    RegisterAction<ActionParamCheck>(registry, "ActionParamCheck");
    // Variable
    RegisterAction<ActionVarSet>(registry, "ActionVarSet");
    RegisterAction<ActionVarCheck>(registry, "ActionVarCheck");
    RegisterAction<ActionVarCopy>(registry, "ActionVarCopy");
    RegisterAction<ActionVarPopup>(registry, "ActionVarPopup");
    RegisterAction<ActionVarSequence>(registry, "ActionVarSequence");
    RegisterAction<ActionVarPreset>(registry, "ActionVarPreset");
    RegisterAction<ActionRandomCheck>(registry, "ActionRandomCheck");
    RegisterAction<ActionVariablesRestore>(registry, "ActionVariablesRestore");
    // Engine
    RegisterAction<ActionPause>(registry, "ActionPause");
    RegisterAction<ActionPlatformCheck>(registry, "ActionPlatformCheck");
    RegisterAction<ActionSystemLock>(registry, "ActionSystemLock");
    RegisterAction<ActionTimescale>(registry, "ActionTimescale");
    // Input
    RegisterAction<ActionInputCheck>(registry, "ActionInputCheck");
    RegisterAction<ActionInputActive>(registry, "ActionInputActive");
    RegisterAction<ActionQTE>(registry, "ActionQTE");
    // Menu
    RegisterAction<ActionMenuState>(registry, "ActionMenuState");
    RegisterAction<ActionMenuCheck>(registry, "ActionMenuCheck");
    RegisterAction<ActionMenuSelect>(registry, "ActionMenuSelect");
    RegisterAction<ActionMenuSetInputBox>(registry, "ActionMenuSetInputBox");
    RegisterAction<ActionMenuSlotCheck>(registry, "ActionMenuSlotCheck");
    RegisterAction<ActionMenuJournal>(registry, "ActionMenuJournal");
    // Custom
    RegisterAction<ActionTemplate>(registry, "ActionTemplate");
    RegisterAction<ActionCheckTemplate>(registry, "ActionCheckTemplate");
    RegisterAction<ActionCheckMultipleTemplate>(registry, "ActionCheckMultipleTemplate");
    // ThirdParty
    RegisterAction<ActionADRewardStart>(registry, "ActionADRewardStart");
    RegisterAction<ActionADRewardEver>(registry, "ActionADRewardEver");
    RegisterAction<ActionCinemaDirector>(registry, "ActionCinemaDirector");
    RegisterAction<ActionPlayMaker>(registry, "ActionPlayMaker");
}

}  // namespace Tavo
