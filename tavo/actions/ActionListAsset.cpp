/*
 * Holds the authored data of a shared list together with a second, lazily filled list of current
 * parameter values. Access to those values goes through GetParameter, which copies a default the
 * first time its ID is asked for; ResetParameters drops the copies, so later access starts from
 * the defaults again. Starting a run is forwarded to RunActionListAsset and ending runs to the
 * ActionListAssetManager.
 */
#include "tavo/actions/ActionListAsset.h"

#include <algorithm>

#include "tavo/actions/Action.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

ParameterList* ActionListAsset::GetParameters() {
    if (!useParameters || parameters.empty())
        return nullptr;
    // Called for its side effect of adding the entries still missing. Entries stand in order of
    // first access: with defaults 3 and 7, asking for 7 beforehand leaves the current list as 7,
    // 3.
    for (const ActionParameter& parameter : parameters)
        GetParameter(parameter.ID);
    return &runtimeParameters_;
}

ActionParameter* ActionListAsset::GetParameter(int id) {
    if (!useParameters || parameters.empty())
        return nullptr;
    if (!runtimeParametersMade_) {
        runtimeParameters_.clear();
        // Never more entries than defaults, so pointers into the list stay valid.
        runtimeParameters_.reserve(parameters.size());
        runtimeParametersMade_ = true;
    }
    // Looking for an existing entry first keeps one per ID, which also keeps the list within the
    // capacity reserved above.
    if (ActionParameter* current = FindParameter(&runtimeParameters_, id))
        return current;
    const ActionParameter* fallback = FindParameter(&parameters, id);
    if (!fallback)
        return nullptr;
    runtimeParameters_.emplace_back(*fallback, true);
    return &runtimeParameters_.back();
}

int ActionListAsset::NumParameters() const {
    return useParameters ? static_cast<int>(parameters.size()) : 0;
}

void ActionListAsset::AssignParameterValues(const ParameterList& newParameters) {
    for (const ActionParameter& given : newParameters) {
        // A given parameter whose ID has no default is ignored, as is everything when
        // useParameters is off.
        if (ActionParameter* current = GetParameter(given.ID))
            current->CopyValues(given);
    }
}

void ActionListAsset::AfterDownloading() {
    if (revertToDefaultParametersAfterRunning)
        ResetParameters();
}

void ActionListAsset::ResetParameters() {
    runtimeParameters_.clear();
    // With the flag down, the next GetParameter reserves again before it adds the first entry.
    runtimeParametersMade_ = false;
}

void ActionListAsset::Interact() {
    RunActionListAsset(this, nullptr, 0, false, true);
}

RuntimeActionList* ActionListAsset::Interact(const ParameterList& newParameters) {
    AssignParameterValues(newParameters);
    return RunActionListAsset(this, nullptr, 0, false, true);
}

RuntimeActionList* ActionListAsset::Interact(int parameterID, int parameterValue) {
    return RunActionListAsset(this, parameterID, parameterValue);
}

RuntimeActionList* ActionListAsset::RunFromIndex(int index) {
    return RunActionListAsset(this, index, true);
}

void ActionListAsset::KillAllInstances() {
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    if (!assets)
        return;
    // The true matters for assets that allow several instances: without it the call would stop
    // after ending the first one. The null means no run is spared for holding a calling Action.
    const int count = assets->EndAssetList(*this, nullptr, true);
    TavoDebug::Log(
        "Ended " + std::to_string(count) + " instances of the ActionList Asset '" + GetName() + "'", this);
}

// Only the defaults are visited; the current parameter values stay out of the asset's content.
void ActionListAsset::VisitFields(Engine::FieldVisitor& v) {
    Asset::VisitFields(v);
    VisitActionSequence(v, "actions", actions);
    v.Field("isSkippable", isSkippable);
    v.Field("actionListType", actionListType);
    v.Field("unfreezePauseMenus", unfreezePauseMenus);
    v.Field("useParameters", useParameters);
    v.Field("canRunMultipleInstances", canRunMultipleInstances);
    v.Field("canSurviveSceneChanges", canSurviveSceneChanges);
    v.Field("revertToDefaultParametersAfterRunning", revertToDefaultParametersAfterRunning);
    v.Field("parameters", parameters);
    v.Field("tagID", tagID);
}

void ActionListAsset::OnAfterLoad() {
    PrepareLoadedActions(actions, true);
    for (ActionParameter& parameter : parameters)
        parameter.FillDefaultLabel();
}

}  // namespace Tavo
