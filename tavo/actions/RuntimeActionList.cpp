/*
 * Carries one run of an action-list asset from its setup to its end. DownloadActions fills the
 * list from the asset and then skips or starts it; starting goes through BeginActionList, which
 * registers the run with the asset manager before the first Action. Later steps reach the asset
 * through the assetSource handle and test it, since it may be empty. While enabled, the run
 * listens for scene changes, which either hold it or kill it.
 */
#include "tavo/actions/RuntimeActionList.h"

#include "engine/core/World.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/MenuServices.h"

namespace Tavo {

void RuntimeActionList::DownloadActions(ActionListAsset& asset, Engine::SceneObject* endConversation, int i,
                                        bool doSkip, bool addToSkipQueue, bool dontRun) {
    assetSource = &asset;
    useParameters = asset.useParameters;
    parameters.clear();
    if (const ParameterList* current = asset.GetParameters()) {
        // The run works on its own parameter objects, so a later change to the asset's values does
        // not reach a run already set up.
        for (const ActionParameter& parameter : *current)
            parameters.emplace_back(parameter, true);
    }
    source = ActionListSource::InScene;
    unfreezePauseMenus = asset.unfreezePauseMenus;
    actionListType = asset.actionListType;
    // The asset's skippable setting counts only for lists that pause gameplay; for other types the
    // run is not skippable.
    isSkippable = asset.actionListType == ActionListType::PauseGameplay && asset.isSkippable;
    conversation = endConversation;
    tagID = asset.tagID;

    actions.clear();
    actions.reserve(asset.actions.size());
    for (const std::shared_ptr<Action>& original : asset.actions) {
        // An asset limited to one instance shares its Action objects with the run. Empty entries
        // are kept too, so that an index means the same Action in both lists.
        if (!asset.canRunMultipleInstances || !original) {
            actions.push_back(original);
            continue;
        }
        std::shared_ptr<Action> copy = CopyAction(original.get());
        // A skipping run needs the recorded result on its fresh copy; the shared Actions of a
        // single-instance asset already hold theirs.
        if (copy && doSkip)
            copy->lastResult = original->lastResult;
        actions.push_back(std::move(copy));
    }
    // Called once the parameters and Actions have been taken over, and before any of them runs.
    asset.AfterDownloading();

    // The mark is set before the start below, so it is in place even if an early Action changes
    // the scene.
    if (asset.canSurviveSceneChanges && !asset.IsSkippable())
        Engine::World::Instance().MarkSurvivesSceneChanges(&GetSceneObject());
    if (dontRun)
        return;
    if (doSkip)
        Skip(i);
    else
        Interact(i, addToSkipQueue);
}

void RuntimeActionList::DestroySelf() {
    Engine::World::Instance().Destroy(&GetSceneObject());
}

void RuntimeActionList::Kill() {
    // Read before the tasks stop and the record ends, so that the end event reports the mode the
    // run had when it was killed.
    const bool wasSkipping = isSkipping;
    StopTasks();
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager())
        assets->EndAssetList(*this);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnEndActionList(this, assetSource.Get(), wasSkipping);
}

void RuntimeActionList::BeginActionList(int i, bool addToSkipQueue) {
    pauseWhenActionFinishes = false;
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    ActionListAsset* asset = assetSource.Get();
    if (!assets || !asset) {
        TavoDebug::LogWarning(
            "Cannot run " + GetSceneObject().GetName() + " because no ActionListManager was found.", this);
        return;
    }
    // Registration comes before the begin event, so handlers already find the run in the manager.
    assets->AddToList(*this, *asset, addToSkipQueue, i, false);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnBeginActionList(this, asset, i, isSkipping);
    // The run may have been ended during registration or by a handler of the begin event; starting
    // its first Action then would revive a finished list.
    if (!assets->IsListRunning(*this))
        return;
    StartFirstAction(i);
}

// Registers a resumed run from startIndex without raising the begin event or starting an Action;
// false means that nothing was registered.
bool RuntimeActionList::AddResumeToManager(int startIndex) {
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    ActionListAsset* asset = assetSource.Get();
    if (!assets || !asset) {
        TavoDebug::LogWarning(
            "Cannot run " + GetSceneObject().GetName() + " because no ActionListManager was found.", this);
        return false;
    }
    assets->AddToList(*this, *asset, true, startIndex, false);
    return true;
}

void RuntimeActionList::FinishPause() {
    // The resume indices are handed to the asset's record before CheckEndCutscene, which follows
    // even when the manager or the asset is gone.
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    if (const ActionListAsset* asset = assetSource.Get(); assets && asset)
        assets->AssignResumeIndices(*asset, resumeIndices);
    CheckEndCutscene();
}

bool RuntimeActionList::IsRegisteredAsRunning() const {
    const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    return assets && assets->IsListRunning(*this);
}

std::string RuntimeActionList::AuthoredName() const {
    const ActionListAsset* asset = assetSource.Get();
    // The object's name may carry an instance number, so the asset's resource name is preferred
    // when there is one.
    return asset && !asset->GetResourceName().empty() ? asset->GetResourceName() : ActionList::AuthoredName();
}

void RuntimeActionList::OnEnable() {
    // Each subscription here needs its counterpart in OnDisable; otherwise the events would keep
    // calling a disabled or destroyed list.
    EventManager::OnBeforeChangeScene.Subscribe(this, &RuntimeActionList::OnBeforeChangeScene);
    EventManager::OnAfterChangeScene.Subscribe(this, &RuntimeActionList::OnAfterChangeScene);
}

void RuntimeActionList::OnDisable() {
    EventManager::OnBeforeChangeScene.Unsubscribe(this, &RuntimeActionList::OnBeforeChangeScene);
    EventManager::OnAfterChangeScene.Unsubscribe(this, &RuntimeActionList::OnAfterChangeScene);
}

void RuntimeActionList::OnBeforeChangeScene() {
    const ActionListAsset* asset = assetSource.Get();
    // The same condition as in DownloadActions: a run marked to survive is held by this flag until
    // OnAfterChangeScene clears it.
    if (asset && asset->canSurviveSceneChanges && !asset->IsSkippable())
        isChangingScene = true;
    else
        Kill();
}

void RuntimeActionList::OnAfterChangeScene(LoadingGame loadingGame) {
    (void)loadingGame;
    isChangingScene = false;
}

// With several instances the run holds copies, so a result must be written back to the asset's
// Action at the same index, where a later skipping run picks it up. Shared Actions need no copying
// back.
void RuntimeActionList::ReturnLastResultToSource(const ActionEnd& end, int index) {
    ActionListAsset* asset = assetSource.Get();
    if (!asset || !asset->canRunMultipleInstances || index < 0 ||
        index >= static_cast<int>(asset->actions.size()))
        return;
    if (const std::shared_ptr<Action>& original = asset->actions[static_cast<std::size_t>(index)])
        original->SetLastResult(end);
}

// True only for a gameplay-pausing list that leaves pause menus frozen, while such a menu is on.
bool RuntimeActionList::WaitsInRealTime() const {
    if (actionListType != ActionListType::PauseGameplay || unfreezePauseMenus)
        return false;
    const IPlayerMenus* menus = KickStarter::playerMenus<IPlayerMenus>();
    return menus && menus->ArePauseMenusOn(nullptr);
}

}  // namespace Tavo
