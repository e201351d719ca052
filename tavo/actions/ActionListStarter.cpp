/*
 * Listens for scene events and, when its settings match, starts one scene list or one list asset.
 * Both event handlers end in RunActionList, which splits by source: a scene list is handled there,
 * an asset in RunAsset. Parameter values are assigned before the start, since the list hands them
 * to its Actions as it runs. A missing list or asset makes the call do nothing.
 */
#include "tavo/actions/ActionListStarter.h"

#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

void ActionListStarter::OnEnable() {
    EventManager::OnStartScene.Subscribe(this, &ActionListStarter::OnStartScene);
    EventManager::OnAfterChangeScene.Subscribe(this, &ActionListStarter::OnAfterChangeScene);
}

// Must mirror OnEnable, so that a disabled starter is not called by either event.
void ActionListStarter::OnDisable() {
    EventManager::OnStartScene.Unsubscribe(this, &ActionListStarter::OnStartScene);
    EventManager::OnAfterChangeScene.Unsubscribe(this, &ActionListStarter::OnAfterChangeScene);
}

void ActionListStarter::OnStartScene() {
    if (runOnStart)
        RunActionList();
}

void ActionListStarter::OnAfterChangeScene(LoadingGame loadingGame) {
    if (!runOnLoad || loadingGame == LoadingGame::No)
        return;
    const SettingsManager* settings = KickStarter::settingsManager();
    // sceneLoadCondition counts only where player switching is allowed; otherwise any load
    // accepted above runs the list.
    if (settings && settings->playerSwitching == PlayerSwitching::Allow) {
        const bool switching = loadingGame == LoadingGame::JustSwitchingPlayer;
        if (sceneLoadCondition == SceneLoadCondition::DueToSwitchingPlayer && !switching)
            return;
        if (sceneLoadCondition == SceneLoadCondition::DueToLoadingSave && switching)
            return;
    }
    RunActionList();
}

void ActionListStarter::RunActionList() {
    if (actionListSource == ActionListSource::AssetFile) {
        if (ActionListAsset* asset = actionListAsset.Get())
            RunAsset(*asset);
        return;
    }
    ActionList* list = actionList.Get();
    if (!list)
        return;
    if (setParameters)
        AssignParameterValues(*list, 0);
    // Skip mode is used only if the list can be skipped; otherwise runInstantly has no effect and
    // the list runs normally.
    if (runInstantly && list->IsSkippable())
        list->Skip();
    else
        list->Interact();
}

void ActionListStarter::RunAsset(ActionListAsset& asset) {
    const bool skip = runInstantly && asset.IsSkippable();
    // Shared by the three paths below, so each run of the asset starts in the same mode.
    auto run = [&asset, skip] {
        if (skip)
            SkipActionListAsset(&asset);
        else
            RunActionListAsset(&asset, nullptr, 0, false, true);
    };
    if (!setParameters) {
        run();
        return;
    }
    if (!runMultipleTimes) {
        AssignParameterValues(asset, 0);
        run();
        return;
    }
    // Several runs are started back to back without waiting for the earlier ones, which the asset
    // has to permit. If it does not, none is started, not even the first.
    if (!asset.canRunMultipleInstances) {
        TavoDebug::LogWarning(
            "Cannot set run multiple parameter configurations because the ActionList asset '" +
                asset.GetName() + "' has 'Can run multiple instances?' unchecked.",
            this);
        return;
    }
    // The bound is inclusive because set 0 comes on top of the successive ones: with 2 entries in
    // successiveGUIData the asset runs 3 times, with sets 0, 1 and 2. Values are assigned just
    // before each run.
    for (int runIndex = 0; runIndex <= static_cast<int>(successiveGUIData.size()); ++runIndex) {
        AssignParameterValues(asset, runIndex);
        run();
    }
}

void ActionListStarter::VisitFields(Engine::FieldVisitor& v) {
    SetParametersBase::VisitFields(v);
    v.Field("actionListSource", actionListSource);
    v.Field("actionList", actionList);
    v.Field("actionListAsset", actionListAsset);
    v.Field("runOnStart", runOnStart);
    v.Field("runOnLoad", runOnLoad);
    v.Field("sceneLoadCondition", sceneLoadCondition);
    v.Field("setParameters", setParameters);
    v.Field("runMultipleTimes", runMultipleTimes);
    v.Field("runInstantly", runInstantly);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::SceneLoadCondition>::Names() {
    // The numbers have to match the values of SceneLoadCondition.
    static constexpr EnumName names[] = {{0, "All"}, {1, "DueToLoadingSave"}, {2, "DueToSwitchingPlayer"}};
    return names;
}
}  // namespace Engine
