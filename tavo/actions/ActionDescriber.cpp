/*
 * Gives TavoDebug three callbacks that supply an action's position, its list's name and its title
 * for log lines.
 */
#include "tavo/actions/ActionDescriber.h"

#include "tavo/actions/Action.h"
#include "tavo/actions/ActionList.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

void InstallActionDescriber() {
    TavoDebug::ActionDescriber describer;
    // The lambdas capture nothing and read only their arguments, so installing them again changes
    // nothing.
    describer.indexInList = [](const ActionList& list, const Action& action) {
        return IndexOfAction(list.actions, &action);
    };
    describer.listName = [](const ActionList& list) { return list.GetSceneObject().GetName(); };
    describer.categoryAndTitle = [](const Action& action) { return action.CategoryAndTitle(); };
    TavoDebug::SetActionDescriber(describer);
}

}  // namespace Tavo
