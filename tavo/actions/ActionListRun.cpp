// ActionList: starting, running each Action as a task, following ends, ending and killing.

#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "engine/math/MathUtil.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/ActionCheckMultiple.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/ListStartQueue.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

bool IsCheck(const Action& action) {
    return dynamic_cast<const ActionCheck*>(&action) || dynamic_cast<const ActionCheckMultiple*>(&action);
}

bool IsAboutZero(float wait) {
    return Engine::MathUtil::Approximately(wait, 0.0f);
}

}  // namespace

// --- Starting --------------------------------------------------------------------------------------------

void ActionList::Interact() {
    Interact(0, true);
}

// Starts the list from Action i. Nothing is registered with the manager here: that happens in
// BeginActionList, which for a list with a triggerTime is reached only after the delay.
void ActionList::Interact(int i, bool addToSkipQueue) {
    if (!GetSceneObject().IsActiveInHierarchy()) {
        TavoDebug::LogWarning("Cannot run the ActionList '" + GetSceneObject().GetName() +
                                  "' because its scene object is disabled.",
                              this);
        return;
    }
    // A list with nothing to run at i is still killed, so its record is ended and the end event is
    // raised.
    if (actions.empty() || i < 0 || i >= static_cast<int>(actions.size())) {
        Kill();
        return;
    }
    // The delay belongs to a start from the top; a start at a later index begins at once.
    if (i == 0 && triggerTime > 0.0f) {
        StartTask(PauseUntilStart(addToSkipQueue));
        return;
    }
    BeginFromIndex(i, addToSkipQueue);
}

void ActionList::BeginFromIndex(int i, bool addToSkipQueue) {
    ResetList();
    ResetSkips();
    BeginActionList(i, addToSkipQueue);
}

Engine::Task ActionList::PauseUntilStart(bool addToSkipQueue) {
    co_await Engine::WaitSeconds(triggerTime);
    BeginFromIndex(0, addToSkipQueue);
}

void ActionList::BeginActionList(int i, bool addToSkipQueue) {
    pauseWhenActionFinishes = false;
    ActionListManager* manager = KickStarter::actionListManager();
    if (!manager) {
        TavoDebug::LogWarning(
            "Cannot run " + GetSceneObject().GetName() + " because no ActionListManager was found.", this);
        return;
    }
    manager->AddToList(*this, addToSkipQueue, i);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnBeginActionList(this, nullptr, i, isSkipping);
    // A subscriber may have ended the list already (its record may stay, waiting in the skip queue).
    if (!manager->IsListRunning(*this))
        return;
    StartFirstAction(i);
}

void ActionList::StartFirstAction(int i) {
    // Each run has the whole bound of its frame; a loop inside one run still meets it.
    startsThisFrame_ = 0;
    warnedActionsPerFrame_ = false;
    if (!IsActionStepExecuting()) {
        ProcessAction(i);
        return;
    }
    // Started by an Action: it begins once that step has returned (lists that start each other
    // would otherwise nest until the stack overflows), or in the next frame past the frame's bound.
    ++waitingStarts_;
    // The generation travels with the queued start, so that a StopTasks in the meantime makes it
    // void. If the queue refuses it, the count is taken back first, because StartInNextFrame adds
    // its own.
    if (!QueueListStart(*this, i, startGeneration_)) {
        --waitingStarts_;
        StartInNextFrame(i);
    }
}

void ActionList::RunQueuedStart(int i, std::uint64_t generation) {
    // A stale start must leave waitingStarts_ alone: the StopTasks that raised the generation has
    // already set it to zero, and one more decrement would make it negative.
    if (generation != startGeneration_)
        return;
    --waitingStarts_;
    if (IsRegisteredAsRunning())
        ProcessAction(i);
}

// Counts the start as waiting before the task exists, so IsBusy holds the list open until the next
// frame. Without a scheduler the task id is invalid and the count is undone.
void ActionList::StartInNextFrame(int i) {
    ++waitingStarts_;
    if (!StartTask(ResumeInNextFrame(i)).IsValid())
        --waitingStarts_;
}

Engine::Task ActionList::ResumeInNextFrame(int i) {
    co_await Engine::NextFrame();
    --waitingStarts_;
    if (IsRegisteredAsRunning())
        ProcessAction(i);
}

// --- Choosing and running Actions --------------------------------------------------------------------------

void ActionList::ProcessAction(int i) {
    queuedStarts_.push_back(i);
    // A drain further up the stack is already looping and will pick up the index just queued.
    if (draining_)
        return;
    // Instant Actions finish inside their task's first run, which queues the next start here
    // instead of nesting it, so a chain of any length runs in a loop on a flat stack. Starts are
    // taken depth first, as nested calls would take them.
    draining_ = true;
    // Lowers the flag even if an exception leaves the loop. If it stayed up, each later
    // ProcessAction would queue its index and return, and the list would never go on.
    struct DrainGuard {
        bool& flag;
        ~DrainGuard() { flag = false; }
    } guard{draining_};
    while (true) {
        // Moved over in reverse because pendingStarts_ is taken from the back. If an Action queued
        // 2 and then 5, they are pushed as 5, 2, so 2 starts first, and whatever 2 queues in turn
        // runs before 5.
        for (auto it = queuedStarts_.rbegin(); it != queuedStarts_.rend(); ++it)
            pendingStarts_.push_back(*it);
        queuedStarts_.clear();
        // Also the way out when a start stopped the list, since StopTasks empties both containers.
        if (pendingStarts_.empty())
            break;
        const int next = pendingStarts_.back();
        pendingStarts_.pop_back();
        if (CountStartInThisFrame(next))
            StartBranchAt(next);
    }
}

// Counts a start against the current frame and returns whether it may run now. Past the bound it
// books the same index for the next frame itself, so the caller simply drops it.
bool ActionList::CountStartInThisFrame(int i) {
    const std::int64_t frame = Engine::Time::FrameCount();
    if (frame != startsFrame_) {
        startsFrame_ = frame;
        startsThisFrame_ = 0;
    }
    ++startsThisFrame_;
    // The start that exactly reaches kMaxActionsPerFrame still runs; the one after it is put off.
    const bool overBound = startsThisFrame_ > kMaxActionsPerFrame;
    // More starts than the list has Actions means it came back to some: warned early, the author
    // finds the line near the start of whatever the loop logs.
    const bool looping =
        startsThisFrame_ > kLoopWarningActions && startsThisFrame_ > static_cast<int>(actions.size());
    // One warning per run: the flag is lowered only in StartFirstAction, not when a new frame
    // resets the count.
    if ((overBound || looping) && !warnedActionsPerFrame_) {
        warnedActionsPerFrame_ = true;
        const Action* action = i >= 0 && i < static_cast<int>(actions.size())
                                   ? actions[static_cast<std::size_t>(i)].get()
                                   : nullptr;
        // The message gives one less than the count because the current start has been counted but
        // has not run yet.
        TavoDebug::LogWarning(
            "The ActionList '" + AuthoredName() + "' has run " + std::to_string(startsThisFrame_ - 1) +
                " Actions within one frame, so it may loop without waiting; past " +
                std::to_string(kMaxActionsPerFrame) + " in a frame it goes on in the next frame.",
            this, action);
    }
    if (!overBound)
        return true;
    StartInNextFrame(i);
    return false;
}

// Starts the first enabled Action at or after i. If 1 is disabled and 2 is enabled, a start at 1
// runs 2 under index 2. Walking past the last Action, or meeting an empty slot, ends this branch,
// and the list too if nothing else is busy.
void ActionList::StartBranchAt(int i) {
    const int count = static_cast<int>(actions.size());
    while (i >= 0 && i < count && actions[static_cast<std::size_t>(i)] &&
           !actions[static_cast<std::size_t>(i)]->isEnabled) {
        ++i;
    }
    if (i < 0 || i >= count || !actions[static_cast<std::size_t>(i)]) {
        CheckEndCutscene();
        return;
    }
    StartTask(RunAction(actions[static_cast<std::size_t>(i)], i));
}

// Ties the Action to this list and gives it the run's parameter values. It is repeated before each
// run, skip or resume, so the Action works with the current values.
void ActionList::PrepareAction(Action& action) {
    action.runningList_ = this;
    action.AssignParentList(this);
    action.AssignValues(GetRunParameters());
}

void ActionList::AfterRunOrSkip(Action& action) {
    if (const SettingsManager* settings = KickStarter::settingsManager();
        settings && settings->printActionCommentsInConsole) {
        action.PrintComment(this);
    }
}

// Runs one step of an Action and returns false if an exception escaped it, in which case the
// branch is already closed and the caller must not go on with the Action.
bool ActionList::Guarded(Action& action, const std::function<void()>& step) {
    const bool done = GuardedStep(action, step);
    // Lists the step started begin now that it has returned.
    StartQueuedLists();
    return done;
}

bool ActionList::GuardedStep(Action& action, const std::function<void()>& step) {
    {
        const ActionStepScope scope(*this, action);
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            TavoDebug::LogError(
                std::string("An error escaped the Action, which ends its branch: ") + error.what(), this,
                &action);
        } catch (...) {
            TavoDebug::LogError("An unknown error escaped the Action, which ends its branch.", this, &action);
        }
    }
    // Cleared before the check, otherwise the failed Action would still count as running and keep
    // the list from ending.
    action.isRunning = false;
    CheckEndCutscene();
    return false;
}

// Runs one Action from start to end as a task and then follows its end. The shared pointer is held
// by value so the Action outlives each wait, even if the list's own entry is replaced meanwhile.
Engine::Task ActionList::RunAction(std::shared_ptr<Action> action, int index) {
    if (isChangingScene) {
        TavoDebug::Log("Cannot run Action while changing scene, will resume once loading is complete.", this,
                       action.get());
        while (isChangingScene)
            co_await Engine::NextFrame();
    }
    if (!Guarded(*action, [&] { PrepareAction(*action); }))
        co_return;
    if (isSkipping) {
        // Counted per skipped Action; ProcessActionEnd uses the total to break loops that would
        // never finish in skip mode.
        ++skipIteractions;
        if (!Guarded(*action, [&] { action->Skip(); }))
            co_return;
        AfterRunOrSkip(*action);
    } else {
        action->SetCallerSkippable(IsSkippable());
        // Cleared so that a value left from an earlier run cannot keep the loop below going; an
        // Action that needs more time has to raise it in Run.
        action->isRunning = false;
        float wait = 0.0f;
        if (!Guarded(*action, [&] { wait = action->Run(); }))
            co_return;
        AfterRunOrSkip(*action);
        // An Action that follows all its ends, or returns a wait of about zero, gets a single Run
        // call here, whatever isRunning says.
        if (!action->FollowsAllEnds() && !IsAboutZero(wait)) {
            // Run is called again after each wait until the Action lowers isRunning. If it returns
            // 0.5 with isRunning up, the task waits half a second and calls Run again, and the new
            // result sets the next wait. A negative result means once per frame.
            while (action->isRunning) {
                if (isChangingScene) {
                    TavoDebug::Log(
                        "Cannot continue Action while changing scene, will resume once loading is complete.",
                        this, action.get());
                    while (isChangingScene)
                        co_await Engine::NextFrame();
                }
                const bool realTime = WaitsInRealTime();
                if (wait >= 0.0f) {
                    if (realTime)
                        co_await Engine::WaitRealSeconds(wait);
                    else
                        co_await Engine::WaitSeconds(wait);
                } else if (realTime || Engine::Time::TimeScale() > 0.0) {
                    co_await Engine::EndOfFrame();
                } else {
                    // While the time scale is zero a per-frame Action is not called; it goes on at
                    // the end of the first frame in which time moves again.
                    do {
                        co_await Engine::EndOfFrame();
                    } while (Engine::Time::TimeScale() <= 0.0);
                }
                if (!action->isRunning) {
                    // Stopped from outside during the wait: the list goes on with that Action's end.
                    ResetList();
                    break;
                }
                if (!Guarded(*action, [&] { wait = action->Run(); }))
                    co_return;
            }
        }
    }
    // The list may have been ended during the run or its waits, and then this Action's end must
    // not start anything more.
    if (!IsRegisteredAsRunning())
        co_return;
    // Ends are followed inside the guard as well, so an error in End is logged and closes the
    // branch, and lists started by the end begin after the step has returned.
    Guarded(*action, [&] {
        if (action->FollowsAllEnds())
            EndActionParallel(*action, index);
        else
            EndAction(*action, index);
    });
}

// --- Following ends ------------------------------------------------------------------------------------

void ActionList::EndAction(Action& action) {
    EndAction(action, IndexOfAction(actions, &action));
}

void ActionList::EndAction(Action& action, int index) {
    action.isRunning = false;
    ActionEnd end = action.End(actions);
    const bool isCheck = IsCheck(action);
    // While skipping, a check with a recorded result is not decided again, so the skip takes the
    // same branch as the run before it. Other results are recorded for a later skip.
    if (isSkipping && isCheck && action.lastResult.IsRecorded()) {
        end = action.lastResult;
    } else {
        action.SetLastResult(end);
        ReturnLastResultToSource(end, index);
    }
    // A check that leads back to itself, say index 3 with skipAction 3, is restarted after
    // kSelfLoopDelay rather than at once, so polling a condition does not use up the frame's
    // starts.
    const bool doStackOverflowDelay =
        isCheck && end.resultAction == ResultAction::Skip && end.skipAction == index;
    ProcessActionEnd(end, index, doStackOverflowDelay);
}

void ActionList::EndActionParallel(Action& action) {
    EndActionParallel(action, IndexOfAction(actions, &action));
}

// Follows each end the Action gives, so one Action can open several branches. Unlike EndAction it
// records no result for skipping.
void ActionList::EndActionParallel(Action& action, int index) {
    action.isRunning = false;
    for (const ActionEnd& end : action.Ends(actions))
        ProcessActionEnd(end, index, false);
}

void ActionList::ProcessActionEnd(const ActionEnd& end, int i, bool doStackOverflowDelay) {
    // The limit grows with the list: with 4 Actions, 12 skipped ones are accepted and the end of
    // the 13th is not followed.
    if (isSkipping && skipIteractions > 3 * static_cast<int>(actions.size())) {
        TavoDebug::LogWarning(
            std::to_string(skipIteractions) + " Looping ActionList '" + GetSceneObject().GetName() +
                "' detected while skipping - ending prematurely to avoid a StackOverflow exception.",
            this);
        CheckEndCutscene();
        return;
    }
    // Pausing: the index is kept for Resume and the end is not followed. With parallel branches,
    // only the last Action to finish completes the pause.
    if (pauseWhenActionFinishes) {
        resumeIndices.push_back(i);
        if (!AreActionsRunning())
            FinishPause();
        return;
    }
    // Lists started from a skippable blocking list stay out of the skip queue: skipping this list
    // replays the start in skip mode.
    const bool addToSkipQueue = !IsSkippable();
    switch (end.resultAction) {
        case ResultAction::RunCutscene:
            if (ActionListAsset* asset = end.linkedAsset.Get()) {
                // A skip carries over to the linked asset or cutscene, so the lists that this one
                // starts are skipped along with it.
                if (isSkipping)
                    SkipActionListAsset(asset);
                else
                    RunActionListAsset(asset, nullptr, 0, false, addToSkipQueue);
                CheckEndCutscene();
            } else if (Cutscene* linked = end.linkedCutscene.Get(); linked && linked != this) {
                if (isSkipping)
                    linked->Skip(0);
                else
                    linked->Interact(0, addToSkipQueue);
                CheckEndCutscene();
            } else if (linked == this) {
                // The list links to itself. With a triggerTime it is ended and then waits as a
                // fresh start would; without one it goes back to its first Action under the same
                // record, with no end or begin event.
                if (triggerTime > 0.0f) {
                    Kill();
                    StartTask(PauseUntilStart(addToSkipQueue));
                } else {
                    ProcessAction(0);
                }
            } else {
                CheckEndCutscene();
            }
            break;
        case ResultAction::Stop:
            CheckEndCutscene();
            break;
        case ResultAction::Skip:
            if (doStackOverflowDelay)
                StartTask(DelayProcessAction(end.skipAction));
            else
                ProcessAction(end.skipAction);
            break;
        case ResultAction::Continue:
            ProcessAction(i + 1);
            break;
    }
    pauseWhenActionFinishes = false;
}

Engine::Task ActionList::DelayProcessAction(int i) {
    co_await Engine::WaitSeconds(kSelfLoopDelay);
    ProcessAction(i);
}

// --- Ending ----------------------------------------------------------------------------------------------

bool ActionList::IsBusy() const {
    // Starts that are queued or waiting count too: between one Action's end and the next one's
    // start none is running, and the list would otherwise be taken as finished.
    return AreActionsRunning() || !pendingStarts_.empty() || !queuedStarts_.empty() || waitingStarts_ > 0;
}

// Called wherever a branch closes. It does nothing while other branches are busy or an end is
// already scheduled, so several branches closing in one frame lead to a single end task.
void ActionList::CheckEndCutscene() {
    if (IsBusy())
        return;
    const Engine::TaskScheduler* scheduler = Engine::Tasks::Current();
    if (scheduler && scheduler->IsRunning(endCutsceneTask_))
        return;
    endCutsceneTask_ = StartTask(EndCutscene());
}

// Waits for the end of the frame and checks again, because something later in the same frame may
// have given the list more to do.
Engine::Task ActionList::EndCutscene() {
    co_await Engine::EndOfFrame();
    if (!IsBusy())
        Kill();
}

void ActionList::Kill() {
    // Taken first: ending the record resets the list, which clears the flag.
    const bool wasSkipping = isSkipping;
    // Tasks go first, so no Action is left to continue on a list whose record has ended. The end
    // event comes last, when subscribers already find the list stopped.
    StopTasks();
    if (ActionListManager* manager = KickStarter::actionListManager())
        manager->EndList(*this);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnEndActionList(this, nullptr, wasSkipping);
}

// Stops all of the list's work and resets its Actions. It also leaves skip mode, so a caller that
// wants to skip must set isSkipping afterwards.
void ActionList::ResetList() {
    isSkipping = false;
    StopTasks();
    for (const std::shared_ptr<Action>& action : actions) {
        if (action)
            action->Reset(this);
    }
}

// Forgets the check results that EndAction would replay while skipping, so that each check is
// decided anew.
void ActionList::ResetSkips() {
    for (const std::shared_ptr<Action>& action : actions) {
        if (action)
            action->lastResult.skipAction = ActionEnd::kNoResult;
    }
}

std::string ActionList::AuthoredName() const {
    return GetSceneObject().GetName();
}

bool ActionList::IsRegisteredAsRunning() const {
    const ActionListManager* manager = KickStarter::actionListManager();
    return manager && manager->IsListRunning(*this);
}

// --- Tasks -----------------------------------------------------------------------------------------------

Engine::WorkOwner ActionList::TaskKey() const {
    // All tasks of the list share this one key, which lets StopTasks cancel them together.
    return Engine::WorkOwner(*this);
}

// Starts a task under the list's key. Without a scheduler it logs an error and returns an empty
// id, which StartInNextFrame tests for.
Engine::TaskId ActionList::StartTask(Engine::Task task) {
    Engine::TaskScheduler* scheduler = Engine::Tasks::Current();
    if (!scheduler) {
        TavoDebug::LogError("Cannot run the ActionList '" + GetSceneObject().GetName() +
                                "' because no task scheduler is running.",
                            this);
        return {};
    }
    return scheduler->Start(std::move(task), TaskKey(), GetSceneObject().GetName());
}

void ActionList::StopTasks() {
    pendingStarts_.clear();
    queuedStarts_.clear();
    // Zeroed together with the generation change below: cancelled tasks and void queued starts no
    // longer reach their own decrement.
    waitingStarts_ = 0;
    ++startGeneration_;  // queued starts of the list are void
    if (Engine::TaskScheduler* scheduler = Engine::Tasks::Current())
        scheduler->CancelAll(TaskKey());
    endCutsceneTask_ = {};
}

}  // namespace Tavo
