/*
 * Starts another action list, scene-based or asset, after passing it parameter values, and can
 * wait for it to end. AssignValues resolves the target and copies values from the caller's
 * parameters; Run then sends them and starts the target. While waiting, isRunning stays set and
 * further calls of Run only poll the target. Skip takes the same route but starts the target in
 * skip mode. These three entry points all call Upgrade first, so the rest of the code sees only
 * the current settings.
 */
#include "tavo/actions/library/actionList/ActionRunActionList.h"

#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/actions/SetParametersBase.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

ActionRunActionList::ActionRunActionList() {
    category = ActionCategory::ActionList;
    title = "Run";
    description =
        "Runs any ActionList (either scene-based like Cutscenes, Triggers and Interactions, or ActionList "
        "assets). If "
        "the new ActionList takes parameters, this Action can be used to set them.";
}

// Converts old settings to the current ones. Each old flag is changed as it is converted, so
// repeated calls do nothing and cannot overwrite a runMode that was set later.
void ActionRunActionList::Upgrade() {
    if (!runInParallel) {
        runInParallel = true;
        // The old non-parallel form becomes a single output that stops the calling list.
        numSockets = 1;
        endAction = ResultAction::Stop;
    }
    if (setParameters) {
        runMode = RunMode::SetParametersAndRun;
        setParameters = false;
    }
}

void ActionRunActionList::AssignValues(ParameterList* parameters) {
    Upgrade();
    if (listSource == ActionListSource::InScene) {
        runtimeList_ = AssignFile<ActionList>(parameters, parameterID, constantID, actionList.Get());
        // The unused handle is cleared because SendToTarget and TargetIsRunning go by which handle
        // is set, not by listSource.
        runtimeAsset_ = nullptr;
    } else {
        runtimeAsset_ = AssignObject<ActionListAsset>(parameters, assetParameterID, invActionList.Get());
        runtimeList_ = nullptr;
    }
    runtimeJumpToAction_ = AssignInteger(parameters, jumpToActionParameterID, jumpToAction);
    // The two vectors pair up by position and may differ in length, so the loop ends with the
    // shorter one. An entry with a negative ID, or whose parameter is not found, keeps the value
    // it already has.
    for (std::size_t i = 0; i < localParameters.size() && i < parameterIDs.size(); ++i) {
        if (parameterIDs[i] < 0)
            continue;
        if (const ActionParameter* from = FindParameter(parameters, parameterIDs[i]))
            localParameters[i].CopyValues(*from);
    }
}

// An action set by program code takes precedence over the entered index, which applies only when
// that action was not set or no longer exists.
int ActionRunActionList::StartIndex(const ActionSequence& targetActions) const {
    if (runFromStart)
        return 0;
    if (const std::shared_ptr<Action> actual = jumpToActionActual.lock())
        return IndexOfAction(targetActions, actual.get());
    return runtimeJumpToAction_;
}

void ActionRunActionList::SendParameters(ParameterList& externalParameters, bool sendingToAsset) {
    if (runMode == RunMode::RunOnly)
        return;
    if (!hasUpgradedAgain) {
        if (!localParameters.empty() && !externalParameters.empty() &&
            localParameters.size() != externalParameters.size()) {
            LogWarning(
                "Parameter mismatch detected - please check the 'ActionList: Run' Action for its parameter "
                "values.");
        }
        // SyncLists works with IDs, so before the first sending the entries take over the target's
        // IDs by position. Local IDs 0 and 1 against target IDs 4 and 7 become 4 and 7; a surplus
        // third entry keeps its own ID.
        for (std::size_t i = 0; i < localParameters.size() && i < externalParameters.size(); ++i)
            localParameters[i].ID = externalParameters[i].ID;
        // Later sendings skip the positional step, which would give wrong IDs if the target's
        // parameters had been reordered since. The flag is not a visited field, so a newly loaded
        // action starts with it unset.
        hasUpgradedAgain = true;
    }
    GUIData data{localParameters, parameterIDs};
    GUIData synced = SetParametersBase::SyncLists(externalParameters, data);
    // Both vectors are replaced together, as entry i of one belongs to entry i of the other.
    localParameters = std::move(synced.fromParameters);
    parameterIDs = std::move(synced.parameterIDs);
    SetParametersBase::BulkAssignParameterValues(externalParameters, localParameters, sendingToAsset,
                                                 isAssetFile);
}

bool ActionRunActionList::SendToTarget() {
    if (ActionListAsset* target = runtimeAsset_.Get()) {
        // A target asset without parameters is no failure: nothing is sent and the run goes on.
        if (ParameterList* current = target->NumParameters() > 0 ? target->GetParameters() : nullptr)
            SendParameters(*current, true);
        return runMode != RunMode::SetParametersOnly;
    }
    ActionList* targetList = runtimeList_.Get();
    if (!targetList)
        return false;
    ActionList& list = *targetList;
    // A scene list can take its actions from an asset, and then the asset decides whether
    // parameters are used. With syncParamValues the values go into the asset's own parameters;
    // otherwise they go into the scene list's.
    if (list.source == ActionListSource::AssetFile) {
        ActionListAsset* asset = list.assetFile.Get();
        if (asset && asset->useParameters) {
            if (list.syncParamValues) {
                if (ParameterList* current = asset->GetParameters())
                    SendParameters(*current, true);
            } else {
                SendParameters(list.parameters, false);
            }
        }
    } else if (list.useParameters) {
        SendParameters(list.parameters, false);
    }
    return runMode != RunMode::SetParametersOnly;
}

// Without a target or a manager the answer is false, so a waiting action finishes instead of
// waiting for something that is gone.
bool ActionRunActionList::TargetIsRunning() const {
    if (const ActionList* list = runtimeList_.Get()) {
        const ActionListManager* manager = KickStarter::actionListManager();
        return manager && manager->IsListRunning(*list);
    }
    const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    const ActionListAsset* asset = runtimeAsset_.Get();
    if (!asset || !assets)
        return false;
    // Other copies of such an asset may be running too, so only the copy this action started
    // counts.
    if (asset->canRunMultipleInstances) {
        const RuntimeActionList* copy = runtimeActionList.Get();
        return copy && assets->IsListRunning(*copy);
    }
    return assets->IsListRunning(*asset);
}

float ActionRunActionList::Run() {
    if (isRunning) {
        if (TargetIsRunning())
            return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    Upgrade();
    // Set before the target is known to start, so each early exit below has to clear it. Otherwise
    // the next call would be taken for a poll and would not start anything.
    isRunning = true;
    runtimeActionList = nullptr;
    ActionListAsset* asset = runtimeAsset_.Get();
    ActionList* list = runtimeList_.Get();
    if (listSource == ActionListSource::AssetFile) {
        if (!asset || IndexOfAction(asset->actions, this) >= 0) {
            LogWarning("Could not find ActionList asset to run");
            isRunning = false;
            return 0.0f;
        }
        if (!SendToTarget()) {
            isRunning = false;
            return 0.0f;
        }
        // An asset limited to one instance has its current run ended before the new one starts.
        if (!asset->canRunMultipleInstances) {
            if (ActionListAssetManager* assets = KickStarter::actionListAssetManager())
                assets->EndAssetList(*asset, nullptr, false);
        }
        runtimeActionList = RunActionListAsset(asset, StartIndex(asset->actions), !isSkippable);
    } else {
        if (!list || IndexOfAction(list->actions, this) >= 0) {
            LogWarning("Could not find ActionList to run.");
            isRunning = false;
            return 0.0f;
        }
        // This comes before SendToTarget, so a scene list that is running is ended even with
        // SetParametersOnly. An asset is ended only when it is about to be started.
        if (ActionListManager* manager = KickStarter::actionListManager();
            manager && manager->IsListRunning(*list))
            manager->EndList(*list);
        if (!SendToTarget()) {
            isRunning = false;
            return 0.0f;
        }
        list->Interact(StartIndex(list->actions), !isSkippable);
    }
    // Returning here leaves isRunning set, which makes the next call of Run a poll.
    if (willWait)
        return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

void ActionRunActionList::Skip() {
    Upgrade();
    ActionListAsset* asset = runtimeAsset_.Get();
    ActionList* list = runtimeList_.Get();
    if (listSource == ActionListSource::AssetFile) {
        if (!asset || IndexOfAction(asset->actions, this) >= 0)
            return;
        if (!SendToTarget())
            return;
        RuntimeActionList* copy = runtimeActionList.Get();
        // A copy started earlier by Run would otherwise go on beside the one started below, and
        // its handle is about to be overwritten.
        if (copy && !asset->IsSkippable() && asset->canRunMultipleInstances)
            copy->Kill();
        runtimeActionList = SkipActionListAsset(asset, StartIndex(asset->actions), nullptr);
        return;
    }
    if (!list || IndexOfAction(list->actions, this) >= 0)
        return;
    if (!SendToTarget())
        return;
    list->Skip(StartIndex(list->actions));
}

// The old flags runInParallel and setParameters are still visited so that Upgrade can convert data
// that contains them.
void ActionRunActionList::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("listSource", listSource);
    v.Field("actionList", actionList);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("invActionList", invActionList);
    v.Field("assetParameterID", assetParameterID);
    v.Field("runFromStart", runFromStart);
    v.Field("jumpToAction", jumpToAction);
    v.Field("jumpToActionParameterID", jumpToActionParameterID);
    v.Field("runInParallel", runInParallel);
    v.Field("localParameters", localParameters);
    v.Field("parameterIDs", parameterIDs);
    v.Field("runMode", runMode);
    v.Field("setParameters", setParameters);
}

}  // namespace Tavo

namespace Engine {
// The numbers must match the RunMode enumerators, and the static array keeps the returned span
// valid.
std::span<const EnumName> EnumTraits<Tavo::RunMode>::Names() {
    static constexpr EnumName names[] = {
        {0, "RunOnly"}, {1, "SetParametersAndRun"}, {2, "SetParametersOnly"}};
    return names;
}
}  // namespace Engine
