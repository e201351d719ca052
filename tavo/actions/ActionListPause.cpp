// ActionList: skipping by the list itself, pausing and resuming.

#include "tavo/actions/Action.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

// Starts the list in skip mode from Action i, or hands over to a normal start when the list runs
// in the background or cannot be skipped. A bad index is ignored, and so is a call while a skip is
// already under way.
void ActionList::Skip(int i) {
    skipIteractions = 0;
    if (actionListType == ActionListType::RunInBackground) {
        Interact(i, false);
        return;
    }
    if (i < 0 || i >= static_cast<int>(actions.size()))
        return;
    if (!isSkippable) {
        Interact();
        return;
    }
    if (isSkipping)
        return;
    ResetList();
    // A list interrupted mid-cutscene keeps the results of the checks it already took.
    const ActionListManager* manager = KickStarter::actionListManager();
    if (!manager || manager->CanResetSkipVars(*this))
        ResetSkips();
    // Set after ResetList, which clears this flag, and before BeginActionList, which passes it to
    // the begin event.
    isSkipping = true;
    BeginActionList(i, false);
}

// Only raises the flag: an Action already running goes on to its end, where ProcessActionEnd notes
// its index instead of following it, and the last one to end calls FinishPause.
void ActionList::Pause() {
    resumeIndices.clear();
    pauseWhenActionFinishes = true;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnPauseActionList(this);
}

void ActionList::FinishPause() {
    if (ActionListManager* manager = KickStarter::actionListManager())
        manager->AssignResumeIndices(*this, resumeIndices);
    CheckEndCutscene();
}

bool ActionList::AddResumeToManager(int startIndex) {
    ActionListManager* manager = KickStarter::actionListManager();
    if (!manager) {
        TavoDebug::LogWarning(
            "Cannot run " + GetSceneObject().GetName() + " because no ActionListManager was found.", this);
        return false;
    }
    manager->AddToList(*this, true, startIndex);
    return true;
}

void ActionList::Resume(int startIndex, const std::vector<int>& indices, const std::string& parameterData,
                        bool rerunPreviousAction) {
    resumeIndices = indices;
    // With no index to resume from, the list starts over from its first Action.
    if (resumeIndices.empty()) {
        Kill();
        Interact();
        return;
    }
    ResetList();
    ResetSkips();
    SetParameterData(parameterData);
    pauseWhenActionFinishes = false;
    // Registration comes before any Action is processed, because RunAction follows an end only
    // while the manager lists this list as running.
    if (!AddResumeToManager(startIndex))
        return;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnResumeActionList(this);
    // Iterates over a copy, since an Action followed here may lead to Pause, which clears
    // resumeIndices, or to ProcessActionEnd, which appends to it.
    const std::vector<int> toResume = resumeIndices;
    for (const int index : toResume) {
        if (index < 0 || index >= static_cast<int>(actions.size()) ||
            !actions[static_cast<std::size_t>(index)])
            continue;
        // Either the noted Action runs again, or it counts as finished and only its end is
        // followed, so its Run is not called a second time.
        if (rerunPreviousAction) {
            ProcessAction(index);
            continue;
        }
        const std::shared_ptr<Action> action = actions[static_cast<std::size_t>(index)];
        PrepareAction(*action);
        if (action->FollowsAllEnds())
            EndActionParallel(*action, index);
        else
            EndAction(*action, index);
    }
}

}  // namespace Tavo
