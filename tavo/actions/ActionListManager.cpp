// ActionListManager: records, blocking queries, purging with the autosave, hooks and saved form.
// The player's skip and the skip queue are in ActionListManagerSkip.cpp.

#include "tavo/actions/ActionListManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/ActionDescriber.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SavingLock.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {

// Keeps one registry of records for scene lists, and turns to the ActionListAssetManager where
// asset runs matter too: for blocking, purging and killing everything. A list gets its record in
// AddToList; when any list ends, the end event resets the skip variables if nothing blocks
// gameplay any more and purges records nobody needs. A purge can ask for an autosave, which is
// made at once or, while saving is locked, stays owed in saveAfterCutscene until a later entry
// into the Normal state. GetSaveData and LoadData carry the records across a save.
bool Contains(const ActionList& list, const Action* action) {
    return action && IndexOfAction(list.actions, action) >= 0;
}

}  // namespace

void SaveAutoSave() {
    // Without a save system the request is dropped, not kept for later.
    if (ISaveSystem* saveSystem = KickStarter::saveSystem<ISaveSystem>())
        saveSystem->SaveAutoSave();
}

void ActionListManager::Awake() {
    InstallActionDescriber();
}

void ActionListManager::OnEnable() {
    // These three hooks drive purging, owed autosaves and the manual shutdown, so each needs its
    // counterpart in OnDisable; while disabled, the manager reacts to none of them.
    EventManager::OnEndActionList.Subscribe(this, &ActionListManager::OnEndActionList);
    EventManager::OnEnterGameState.Subscribe(this, &ActionListManager::OnEnterGameState);
    EventManager::OnManuallyTurnTavoOff.Subscribe(this, &ActionListManager::OnManuallyTurnTavoOff);
}

void ActionListManager::OnDisable() {
    EventManager::OnEndActionList.Unsubscribe(this, &ActionListManager::OnEndActionList);
    EventManager::OnEnterGameState.Unsubscribe(this, &ActionListManager::OnEnterGameState);
    EventManager::OnManuallyTurnTavoOff.Unsubscribe(this, &ActionListManager::OnManuallyTurnTavoOff);
}

// --- Records ---------------------------------------------------------------------------------------------

std::shared_ptr<ActiveList> ActionListManager::FindRecord(const ActionList& list) const {
    return activeLists_.Find(list);
}

void ActionListManager::AddToList(ActionList& list, bool addToSkipQueue, int startIndex) {
    // An earlier record of the same list goes first, so starting or resuming a list twice leaves a
    // single record for FindRecord to return. The skip queue decision below is therefore made with
    // the old record already gone.
    activeLists_.EraseIf([&list](const std::shared_ptr<ActiveList>& record) { return record->IsFor(&list); });
    const bool inSkipQueue = CanAddToSkipQueue(list, addToSkipQueue);
    activeLists_.Add(std::make_shared<ActiveList>(list, inSkipQueue, startIndex));
}

bool ActionListManager::IsListRegistered(const ActionList& list) const {
    // Run-time copies of assets have their records in the other registry, so the question is
    // passed on; with no asset manager the answer is false.
    if (const auto* copy = dynamic_cast<const RuntimeActionList*>(&list)) {
        const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
        return assets && assets->IsListRegistered(*copy);
    }
    return FindRecord(list) != nullptr;
}

bool ActionListManager::IsListRunning(const ActionList& list) const {
    if (const auto* copy = dynamic_cast<const RuntimeActionList*>(&list)) {
        const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
        return assets && assets->IsListRunning(*copy);
    }
    const std::shared_ptr<ActiveList> record = FindRecord(list);
    // Registered and running differ: a record can outlast its run, for example to keep the indices
    // of a paused list.
    return record && record->IsRunning();
}

void ActionListManager::EndList(ActionList& list) {
    // The local shared_ptr keeps the record alive while it ends, even if a purge set off by the
    // end drops it from the registry.
    if (const std::shared_ptr<ActiveList> record = FindRecord(list))
        EndList(*record);
}

void ActionListManager::EndList(ActiveList& record) {
    record.End();
}

void ActionListManager::KillList(ActionList& list) {
    const std::shared_ptr<ActiveList> record = FindRecord(list);
    if (!record)
        return;
    // Cleared before the end, so whatever runs during the end already sees the list outside the
    // skip queue.
    record->inSkipQueue = false;
    EndList(*record);
}

void ActionListManager::AssignResumeIndices(const ActionList& list, const std::vector<int>& indices) {
    if (const std::shared_ptr<ActiveList> record = FindRecord(list))
        record->resumeIndices = indices;
}

// --- Blocking --------------------------------------------------------------------------------------------

bool ActionListManager::IsGameplayBlocked(const Action* actionToIgnore, bool showSaveDebug) const {
    for (const std::shared_ptr<ActiveList>& record : activeLists_) {
        const ActionList* list = record->actionList.Get();
        // IsRunning() must come first, because the list is dereferenced right after it without a
        // null check. The list holding actionToIgnore does not count: with blocking lists A and B
        // running, an Action of A gets true because of B, and false once B has ended. A null
        // Action exempts no list.
        if (!record->IsRunning() || list->actionListType != ActionListType::PauseGameplay ||
            Contains(*list, actionToIgnore)) {
            continue;
        }
        // The search stops at the first blocking list, so at most one warning is logged, and scene
        // lists are named before asset runs.
        if (showSaveDebug) {
            TavoDebug::LogWarning("Cannot save at this time - the ActionList '" +
                                  list->GetSceneObject().GetName() + "' is blocking gameplay.");
        }
        return true;
    }
    const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    if (!assets)
        return false;
    for (const std::shared_ptr<ActiveList>& record : assets->ActiveLists()) {
        const ActionList* list = record->actionList.Get();
        // The same test for asset runs; only the name in the warning differs, being the asset's,
        // or the object's when the asset is gone.
        if (!record->IsRunning() || list->actionListType != ActionListType::PauseGameplay ||
            Contains(*list, actionToIgnore)) {
            continue;
        }
        if (showSaveDebug) {
            const ActionListAsset* asset = record->actionListAsset.Get();
            TavoDebug::LogWarning("Cannot save at this time - the ActionListAsset '" +
                                  (asset ? asset->GetName() : list->GetSceneObject().GetName()) +
                                  "' is blocking gameplay.");
        }
        return true;
    }
    return false;
}

bool ActionListManager::IsGameplayBlockedAndUnfrozen() const {
    auto unfreezes = [](const std::shared_ptr<ActiveList>& record) {
        return record->IsRunning() && record->CanUnfreezePauseMenus();
    };
    if (std::any_of(activeLists_.begin(), activeLists_.end(), unfreezes))
        return true;
    const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    return assets && std::any_of(assets->ActiveLists().begin(), assets->ActiveLists().end(), unfreezes);
}

// --- Ending, purging, the autosave
// ----------------------------------------------------------------------------

void ActionListManager::OnEndActionList(ActionList* list, ActionListAsset* asset, bool isSkipping) {
    (void)list;
    (void)asset;
    (void)isSkipping;
    // Asked across both registries whichever list ended, so when one of two blocking lists ends,
    // the skip variables stay until the other has ended as well.
    if (!IsGameplayBlocked())
        ResetSkipVars(false);
    PurgeLists();
}

void ActionListManager::PurgeLists() {
    // The save waits until the erase is complete. If saving calls GetSaveData, which purges again,
    // the records that asked for this autosave are already gone and do not ask twice.
    if (PurgeAndNoteAutosave())
        AutosaveNowOrLater();
}

bool ActionListManager::PurgeAndNoteAutosave() {
    bool autosave = false;
    activeLists_.EraseIf([this, &autosave](const std::shared_ptr<ActiveList>& record) {
        if (record->IsNecessary())
            return false;
        // A save already owed covers this list too, so nothing new is noted. Several autosaving
        // lists dropped in one pass also give a single save. A list whose object is gone can no
        // longer ask for one.
        if (!saveAfterCutscene) {
            if (const ActionList* list = record->actionList.Get(); list && list->autosaveAfter)
                autosave = true;
        }
        return true;
    });
    // Asset runs are purged in the same pass but have no say in the returned autosave flag.
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager())
        assets->PurgeLists();
    return autosave;
}

void ActionListManager::AutosaveNowOrLater() {
    if (IsSavingLocked(nullptr, false)) {
        saveAfterCutscene = true;
        return;
    }
    SaveAutoSave();
}

void ActionListManager::OnEnterGameState(GameState state) {
    // Still locked (saving locked by hand, say): the save stays owed for the next entry into Normal.
    if (state == GameState::Normal && saveAfterCutscene && !IsSavingLocked(nullptr, false)) {
        // Cleared before saving, so entering Normal again during the save does not repeat it.
        saveAfterCutscene = false;
        SaveAutoSave();
    }
    if (playCutsceneOnVarChange && (state == GameState::Normal || state == GameState::DialogOptions)) {
        // Cleared before the call, so a request made while OnVarChange runs is kept for the next
        // entry into either state. Without scene settings the request is lost.
        playCutsceneOnVarChange = false;
        if (SceneSettings* scene = KickStarter::sceneSettings())
            scene->OnVarChange();
    }
}

void ActionListManager::OnManuallyTurnTavoOff() {
    KillAllLists();
}

// --- Other operations ------------------------------------------------------------------------------------

void ActionListManager::Resume(ActionList& list, bool rerunPausedActions) {
    if (IsListRunning(list))
        return;
    const std::shared_ptr<ActiveList> record = FindRecord(list);
    // A list with no record has nothing to continue, so it starts from the beginning.
    if (!record) {
        list.Interact();
        return;
    }
    // Taken first: the resumed list registers a new record in place of this one.
    const int startIndex = record->startIndex;
    const std::vector<int> indices = record->resumeIndices;
    const std::string data = record->parameterData;
    record->timeStarted = Engine::Time::RealTime();
    list.Resume(startIndex, indices, data, rerunPausedActions);
}

void ActionListManager::KillAllLists() {
    // Works on a copy, because resetting a record can stop a list and set off a purge that changes
    // the registry during the loop.
    const std::vector<std::shared_ptr<ActiveList>> records = activeLists_.All();
    for (const std::shared_ptr<ActiveList>& record : records)
        record->Reset(true);
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager())
        assets->KillAllLists();
}

void ActionListManager::KillAll() {
    // The manager's KillAllLists goes on to the asset runs itself; the second branch reaches them
    // when there is no manager.
    if (ActionListManager* manager = KickStarter::actionListManager()) {
        manager->KillAllLists();
    } else if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        assets->KillAllLists();
    }
}

void ActionListManager::KillAllFromScene(const Engine::Scene& scene) {
    const std::vector<std::shared_ptr<ActiveList>> records = activeLists_.All();
    for (const std::shared_ptr<ActiveList>& record : records) {
        const ActionList* list = record->actionList.Get();
        // Records of assets and lists in other scenes are left alone, as are records whose list no
        // longer exists. The asset registry is not touched, so its runs can outlive the scene.
        if (list && !record->actionListAsset.Get() && list->GetSceneObject().GetScene() == &scene)
            record->Reset(true);
    }
}

// --- Saved form ------------------------------------------------------------------------------------------

std::string ActionListManager::GetSaveData(const Engine::Scene* subScene) {
    // Purging first keeps finished records out of the save, but it can itself trigger an autosave.
    PurgeLists();
    std::string data;
    for (std::size_t i = 0; i < activeLists_.size(); ++i) {
        // The separator stands between records, with none after the last: three records give
        // "a|b|c".
        if (i > 0)
            data += "|";
        data += activeLists_[i]->GetSaveData(subScene);
    }
    return data;
}

void ActionListManager::LoadData(const std::string& data, const Engine::Scene* subScene) {
    // Both flags belong to the play before the load, so they are dropped even when the data is
    // empty.
    playCutsceneOnVarChange = false;
    saveAfterCutscene = false;
    // A full load replaces the records, and empty data then leaves none. A sub-scene load adds its
    // records to those already present.
    if (!subScene)
        activeLists_.Clear();
    if (data.empty())
        return;
    for (std::string_view piece : SplitSavedText(data, '|')) {
        auto record = std::make_shared<ActiveList>();
        // A piece that cannot be restored is left out, and the remaining pieces are still read.
        if (record->LoadData(std::string(piece), subScene))
            activeLists_.Add(std::move(record));
    }
}

std::string ActionListManager::DrawStatus() const {
    std::string status = "ActionLists running:";
    for (const std::shared_ptr<ActiveList>& record : activeLists_) {
        if (record->IsRunning())
            status += "\n" + record->actionList->GetSceneObject().GetName();
    }
    return status;
}

}  // namespace Tavo
