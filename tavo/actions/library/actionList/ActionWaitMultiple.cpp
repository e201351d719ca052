/*
 * Joins branches of an action list by counting arrivals. Reset works out how many ends of the
 * other Actions lead here, Run takes one off for an arrival, and End reads what is left to choose
 * between stopping the branch and going on. triggersToWait carries the state between these calls,
 * so Reset has to come before the first arrival, and Run before its End.
 */
#include "tavo/actions/library/actionList/ActionWaitMultiple.h"

#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/ActionCheckMultiple.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/library/actionList/ActionParallel.h"

namespace Tavo {

namespace {

// After reaching this count the Action has let its branches through; only a reset lowers it.
constexpr int kPassed = 100;

// Every end an Action may take, its jump indices resolved.
std::vector<ActionEnd> PossibleEnds(const Action& action, const ActionSequence& actions) {
    // A check can go two ways, so the ends for a true and for a false result are both collected.
    if (const auto* check = dynamic_cast<const ActionCheck*>(&action))
        return {check->ProcessResult(true, actions), check->ProcessResult(false, actions)};
    std::vector<ActionEnd> ends;
    const std::vector<ActionEnd>* endings = nullptr;
    if (const auto* multiple = dynamic_cast<const ActionCheckMultiple*>(&action))
        endings = &multiple->endings;
    else if (const auto* parallel = dynamic_cast<const ActionParallel*>(&action))
        endings = &parallel->endings;
    if (endings) {
        for (const ActionEnd& ending : *endings) {
            ends.push_back(action.GenerateActionEnd(ending.resultAction, nullptr, nullptr, ending.skipAction,
                                                    ending.skipActionActual, actions));
        }
        return ends;
    }
    ends.push_back(action.GenerateActionEnd(action.endAction, nullptr, nullptr, action.skipAction,
                                            action.skipActionActual, actions));
    return ends;
}

}  // namespace

ActionWaitMultiple::ActionWaitMultiple() {
    category = ActionCategory::ActionList;
    title = "Wait for preceding";
    description = "Waits until all Actions connected to this one have finished before continuing.";
}

void ActionWaitMultiple::Reset(ActionList* actionList) {
    Action::Reset(actionList);
    triggersToWait = 0;
    if (!actionList)
        return;
    const ActionSequence& actions = actionList->actions;
    const int ownIndex = IndexOfAction(actions, this);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const Action* other = actions[i].get();
        if (!other || other == this)
            continue;
        // A Continue end names no target and falls through to the next index, so it can lead here
        // only from the index just below. With this Action at 4, that is index 3.
        const bool isJustBefore = static_cast<int>(i) + 1 == ownIndex;
        for (const ActionEnd& end : PossibleEnds(*other, actions)) {
            if (end.resultAction == ResultAction::Skip && end.skipAction == ownIndex)
                ++triggersToWait;
            else if (end.resultAction == ResultAction::Continue && isJustBefore)
                ++triggersToWait;
        }
    }
}

float ActionWaitMultiple::Run() {
    --triggersToWait;
    return 0.0f;
}

ActionEnd ActionWaitMultiple::End(const ActionSequence& actions) {
    // With two ways in, the first arrival lowers 2 to 1 and stops, and the second lowers 1 to 0
    // and goes on. A count that Reset left at 0 becomes -1, so a single arrival passes.
    if (triggersToWait > 0)
        return GenerateStopActionEnd();
    triggersToWait = kPassed;
    return Action::End(actions);
}

}  // namespace Tavo
