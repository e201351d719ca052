/*
 * Lets one Action stop, pause, resume or query another action list. AssignValues first resolves
 * the target into a runtime handle, and Run or CheckCondition then passes it on: scene lists go to
 * the ActionListManager or the list itself, assets to the ActionListAssetManager. A missing target
 * or manager makes the request a no-op or a false answer. Pausing is the one operation that may
 * span several Run calls, with isRunning marking that a wait is under way.
 */
#include "tavo/actions/library/actionList/ActionListControl.h"

#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

namespace {

// A null list contains nothing, so callers must still test the pointer before using the list.
bool ListContains(const ActionList* list, const Action* action) {
    return list && IndexOfAction(list->actions, action) >= 0;
}

bool AssetContains(const ActionListAsset* asset, const Action* action) {
    return asset && IndexOfAction(asset->actions, action) >= 0;
}

}  // namespace

// --- ActionStopActionList ----------------------------------------------------------------------------------

ActionStopActionList::ActionStopActionList() {
    category = ActionCategory::ActionList;
    title = "Kill";
    description = "Instantly stops a scene or asset-based ActionList from running.";
}

// The result goes into runtimeList_ and leaves the actionList field as it was set, so each
// assignment starts again from the configured target.
void ActionStopActionList::AssignValues(ParameterList* parameters) {
    runtimeList_ = AssignFile<ActionList>(parameters, parameterID, constantID, actionList.Get());
}

float ActionStopActionList::Run() {
    if (listSource == ActionListSource::InScene) {
        // May be null. The cast below then yields null as well, and the check of list in the
        // second branch ends the matter.
        ActionList* list = runtimeList_.Get();
        // A run of an asset (given by a parameter, say) is recorded by the asset manager.
        if (auto* copy = dynamic_cast<RuntimeActionList*>(list)) {
            if (ActionListAssetManager* assets = KickStarter::actionListAssetManager())
                assets->EndAssetList(*copy);
        } else if (ActionListManager* manager = KickStarter::actionListManager(); list && manager) {
            manager->KillList(*list);
        }
    } else if (const ActionListAsset* asset = invActionList.Get()) {
        if (ActionListAssetManager* assets = KickStarter::actionListAssetManager())
            assets->EndAssetList(*asset, this, killAllInstances);
    }
    return 0.0f;
}

void ActionStopActionList::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("listSource", listSource);
    v.Field("actionList", actionList);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("invActionList", invActionList);
    v.Field("killAllInstances", killAllInstances);
}

// --- ActionPauseActionList ---------------------------------------------------------------------------------

ActionPauseActionList::ActionPauseActionList() {
    category = ActionCategory::ActionList;
    title = "Pause or resume";
    description = "Pauses and resumes ActionLists.";
}

// Only the scene list can come from a parameter; Run reads the asset straight from
// actionListAsset.
void ActionPauseActionList::AssignValues(ParameterList* parameters) {
    runtimeList_ = AssignFile<ActionList>(parameters, parameterID, constantID, actionList.Get());
}

// Handles whose run no longer exists count as stopped, so a destroyed run cannot hold up the wait.
// One run still going is enough for true.
bool ActionPauseActionList::AnyPausedRunIsRunning() const {
    const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    if (!assets)
        return false;
    for (const Engine::Handle<RuntimeActionList>& handle : runtimeActionLists_) {
        if (const RuntimeActionList* copy = handle.Get(); copy && assets->IsListRunning(*copy))
            return true;
    }
    return false;
}

// A first call does the work; if it returns defaultPauseTime with isRunning still set, later calls
// only poll. Every path that finishes clears isRunning, or the next use of the Action would begin
// by polling instead of pausing.
float ActionPauseActionList::Run() {
    if (isRunning) {
        const ActionList* list = runtimeList_.Get();
        const ActionListManager* manager = KickStarter::actionListManager();
        // A scene target is polled as one list, while an asset is polled through the runs
        // collected when it was paused. Runs of that asset started later do not prolong the wait.
        const bool stillRunning = listSource == ActionListSource::InScene
                                      ? list && manager && manager->IsListRunning(*list)
                                      : AnyPausedRunIsRunning();
        if (stillRunning)
            return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    isRunning = true;
    ActionList* list = runtimeList_.Get();
    ActionListAsset* asset = actionListAsset.Get();
    // Resuming never waits. A list that contains this Action is passed over without a warning,
    // unlike in the pausing branch.
    if (pauseResume == PauseResume::Resume) {
        if (listSource == ActionListSource::InScene) {
            if (ActionListManager* manager = KickStarter::actionListManager();
                list && manager && !ListContains(list, this))
                manager->Resume(*list, rerunPausedActions);
        } else if (ActionListAssetManager* assets = KickStarter::actionListAssetManager();
                   asset && assets && !AssetContains(asset, this)) {
            assets->Resume(*asset, rerunPausedActions);
        }
        isRunning = false;
        return 0.0f;
    }
    if (listSource == ActionListSource::InScene) {
        if (ListContains(list, this)) {
            LogWarning("An ActionList cannot Pause itself - it must be performed indirectly.");
        } else if (list) {
            list->Pause();
            if (willWait)
                return defaultPauseTime;
        }
    } else if (AssetContains(asset, this)) {
        LogWarning("An ActionList Asset cannot Pause itself - it must be performed indirectly.");
    } else if (ActionListAssetManager* assets = KickStarter::actionListAssetManager(); asset && assets) {
        // Runs remembered from an earlier use are cleared first, so the wait covers just the runs
        // that this Pause call returned.
        runtimeActionLists_.clear();
        for (RuntimeActionList* copy : assets->Pause(*asset))
            runtimeActionLists_.emplace_back(copy);
        // With no paused runs there is nothing to wait for, and the Action finishes in the same
        // call.
        if (willWait && !runtimeActionLists_.empty())
            return defaultPauseTime;
    }
    isRunning = false;
    return 0.0f;
}

void ActionPauseActionList::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("pauseResume", pauseResume);
    v.Field("listSource", listSource);
    v.Field("actionListAsset", actionListAsset);
    v.Field("rerunPausedActions", rerunPausedActions);
    v.Field("actionList", actionList);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
}

// --- ActionCheckActionList ---------------------------------------------------------------------------------

ActionCheckActionList::ActionCheckActionList() {
    category = ActionCategory::ActionList;
    title = "Check running";
    description = "Queries whether or not a supplied ActionList is currently running.";
}

// Both targets are resolved whatever listSource says, each with its own parameter ID;
// CheckCondition picks the one that applies.
void ActionCheckActionList::AssignValues(ParameterList* parameters) {
    runtimeList_ = AssignFile<ActionList>(parameters, parameterID, constantID, actionList.Get());
    runtimeAsset_ = AssignObject<ActionListAsset>(parameters, assetParameterID, actionListAsset.Get());
}

// Clears the mark left by Skip, so an Action that was skipped once answers normally when it is
// next run.
float ActionCheckActionList::Run() {
    isSkipping = false;
    return 0.0f;
}

bool ActionCheckActionList::CheckCondition() {
    // The target is ignored in this mode, and the answer depends only on whether Skip or Run came
    // last.
    if (checkSelfSkipping)
        return isSkipping;
    // At most one of list and asset is non-null from here on, which lets the later steps test the
    // pointers instead of listSource.
    const ActionList* list = listSource == ActionListSource::InScene ? runtimeList_.Get() : nullptr;
    const ActionListAsset* asset = listSource == ActionListSource::AssetFile ? runtimeAsset_.Get() : nullptr;
    // A scene handle can hold a run of an asset. The question is then put to the asset, so if that
    // run has ended but another run of the same asset is going, the answer is still true.
    if (const auto* copy = dynamic_cast<const RuntimeActionList*>(list)) {
        asset = copy->assetSource.Get();
        list = nullptr;
    }
    // A target that cannot be skipped falls through to the real check: skipped with such a list
    // still running, the result is true, whereas a skippable one gives false at once.
    if (isSkipping && ((list && list->IsSkippable()) || (asset && asset->IsSkippable())))
        return false;
    if (list) {
        const ActionListManager* manager = KickStarter::actionListManager();
        return manager && manager->IsListRunning(*list);
    }
    const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    return asset && assets && assets->IsListRunning(*asset);
}

void ActionCheckActionList::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("listSource", listSource);
    v.Field("checkSelfSkipping", checkSelfSkipping);
    v.Field("actionList", actionList);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("actionListAsset", actionListAsset);
    v.Field("assetParameterID", assetParameterID);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::PauseResume>::Names() {
    static constexpr EnumName names[] = {{0, "Pause"}, {1, "Resume"}};
    return names;
}
}  // namespace Engine
