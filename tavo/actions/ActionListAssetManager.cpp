/*
 * Keeps an ActiveList record for each registered run of an asset, including paused runs whose copy
 * is gone. AddToList registers a run, and Pause, Resume and the EndAssetList overloads find
 * records by asset or by copy and drive the runs through them. GetSaveData and LoadData turn the
 * records into text and back. Stopping a run can change activeLists_ during a walk, so the methods
 * that do so work from a separate vector of records or restart their search after each end.
 */
#include "tavo/actions/ActionListAssetManager.h"

#include <algorithm>

#include "tavo/actions/Action.h"
#include "tavo/actions/ActionDescriber.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/actions/RuntimeListFactory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

void ActionListAssetManager::Awake() {
    InstallActionDescriber();
}

std::shared_ptr<ActiveList> ActionListAssetManager::FindRecord(const ActionList& copy) const {
    return activeLists_.Find(copy);
}

void ActionListAssetManager::AddToList(RuntimeActionList& copy, ActionListAsset& asset, bool addToSkipQueue,
                                       int startIndex, bool removeMultipleInstances) {
    // Other runs are left alone only when the asset allows several instances and the caller does
    // not ask for their removal.
    const bool replacesOtherRuns = !asset.canRunMultipleInstances || removeMultipleInstances;
    std::vector<std::shared_ptr<ActiveList>> replaced;
    activeLists_.EraseIf([&](const std::shared_ptr<ActiveList>& record) {
        // One record per run: a resumed run's old record goes, so ending the run ends its only one.
        if (record->IsFor(&copy))
            return true;
        if (!replacesOtherRuns || !record->IsFor(&asset))
            return false;
        // Only collected here and reset once EraseIf is done, so whatever stopping a run sets off
        // does not meet a half-erased list. The vector keeps the records alive until then.
        replaced.push_back(record);
        return true;
    });
    // The runs replaced stop, and their copies leave the world.
    for (const std::shared_ptr<ActiveList>& record : replaced)
        record->Reset(true);
    // Without an ActionListManager the run is still registered, just not in the skip queue.
    bool inSkipQueue = false;
    if (ActionListManager* manager = KickStarter::actionListManager())
        inSkipQueue = manager->CanAddToSkipQueue(copy, addToSkipQueue);
    auto record = std::make_shared<ActiveList>(copy, inSkipQueue, startIndex);
    // Set before the record is added, so that a search by asset matches it from the start.
    record->actionListAsset = &asset;
    activeLists_.Add(std::move(record));
}

bool ActionListAssetManager::IsListRunning(const ActionListAsset& asset) const {
    return std::any_of(activeLists_.begin(), activeLists_.end(),
                       [&asset](const std::shared_ptr<ActiveList>& record) {
                           return record->IsFor(&asset) && record->IsRunning();
                       });
}

// Weaker than IsListRunning: having a record is enough, whether or not that record reports
// running.
bool ActionListAssetManager::IsListRegistered(const RuntimeActionList& copy) const {
    return FindRecord(copy) != nullptr;
}

bool ActionListAssetManager::IsListRunning(const RuntimeActionList& copy) const {
    const std::shared_ptr<ActiveList> record = FindRecord(copy);
    return record && record->IsRunning();
}

// The copy's own record decides if there is one. Otherwise the first record of the same asset
// answers for it, and with neither the variables may be reset.
bool ActionListAssetManager::CanResetSkipVars(const RuntimeActionList& copy) const {
    if (const std::shared_ptr<ActiveList> record = FindRecord(copy))
        return record->CanResetSkipVars();
    if (const ActionListAsset* asset = copy.assetSource.Get()) {
        for (const std::shared_ptr<ActiveList>& record : activeLists_) {
            if (record->IsFor(asset))
                return record->CanResetSkipVars();
        }
    }
    return true;
}

int ActionListAssetManager::GetNumInstances(const ActionListAsset& asset) const {
    return static_cast<int>(std::count_if(activeLists_.begin(), activeLists_.end(),
                                          [&asset](const std::shared_ptr<ActiveList>& record) {
                                              return record->IsFor(&asset) && record->IsRunning();
                                          }));
}

// Ends matching runs one at a time and returns how many went. With records A1, B, A2 and
// forceEndAll set, ending asset A removes A1, starts over, passes B, removes A2 and returns 2.
// Without forceEndAll, an asset that allows several instances loses just the first match.
int ActionListAssetManager::EndAssetList(const ActionListAsset& asset, const Action* action,
                                         bool forceEndAll) {
    int ended = 0;
    std::size_t i = 0;
    while (i < activeLists_.size()) {
        // A shared_ptr by value, not a reference: the entry may be erased below while the record
        // is still in use.
        const std::shared_ptr<ActiveList> record = activeLists_[i];
        RuntimeActionList* copy = dynamic_cast<RuntimeActionList*>(record->actionList.Get());
        // The second test passes over the run that contains `action`, so an Action that ends its
        // own asset does not stop the list it is running in.
        if (!record->IsFor(&asset) || (copy && action && IndexOfAction(copy->actions, action) >= 0)) {
            ++i;
            continue;
        }
        const std::size_t countBefore = activeLists_.size();
        // PurgeLists keeps records that still count as necessary, so without this the record could
        // stay and be reported as retained.
        record->ClearNecessity();
        // A live run ends through its Kill, so its end is announced and its record purged; a paused
        // run has no copy left and only its record goes.
        if (copy)
            copy->Kill();
        else
            record->End();
        PurgeLists();
        // An unchanged count is taken to mean that the record survived. Stepping past it keeps the
        // loop from trying the same record forever.
        if (activeLists_.size() == countBefore) {
            TavoDebug::LogWarning("Ended asset " + asset.GetName() + ", but ActiveList data is retained.");
            ++i;
            continue;
        }
        ++ended;
        if (asset.canRunMultipleInstances && !forceEndAll)
            return ended;
        // Ending a run may have removed or shifted other entries, so the old index means nothing
        // any more and the search starts over.
        i = 0;
    }
    return ended;
}

// Works on the record directly, where the overload above goes through the copy's Kill. False means
// that the copy was not registered.
bool ActionListAssetManager::EndAssetList(RuntimeActionList& copy) {
    const std::shared_ptr<ActiveList> record = FindRecord(copy);
    if (!record)
        return false;
    record->End();
    return true;
}

void ActionListAssetManager::DestroyAssetList(const ActionListAsset& asset) {
    // Walks a copy of the records, as Reset may lead back into activeLists_.
    const std::vector<std::shared_ptr<ActiveList>> records = activeLists_.All();
    for (const std::shared_ptr<ActiveList>& record : records) {
        if (record->IsFor(&asset))
            record->Reset(true);
    }
}

void ActionListAssetManager::AssignResumeIndices(const ActionListAsset& asset,
                                                 const std::vector<int>& indices) {
    for (const std::shared_ptr<ActiveList>& record : activeLists_) {
        if (record->IsFor(&asset))
            record->resumeIndices = indices;
    }
}

std::vector<RuntimeActionList*> ActionListAssetManager::Pause(const ActionListAsset& asset) {
    std::vector<RuntimeActionList*> paused;
    const std::vector<std::shared_ptr<ActiveList>> records = activeLists_.All();
    for (const std::shared_ptr<ActiveList>& record : records) {
        if (!record->IsFor(&asset))
            continue;
        // Records without a live copy, such as runs paused earlier, are passed over and do not
        // appear in the result.
        if (auto* copy = dynamic_cast<RuntimeActionList*>(record->actionList.Get())) {
            copy->Pause();
            // The parameter values go into the record while the copy is at hand, because a paused
            // run later has no copy to read them from.
            record->UpdateParameterData();
            paused.push_back(copy);
        }
    }
    return paused;
}

void ActionListAssetManager::Resume(ActionListAsset& asset, bool rerunPausedActions) {
    // An asset limited to one instance is not resumed beside a run of its own that is still going.
    if (IsListRunning(asset) && !asset.canRunMultipleInstances)
        return;
    // Gathered first because resuming runs Actions, and these may add or remove entries in
    // activeLists_.
    std::vector<std::shared_ptr<ActiveList>> records;
    for (const std::shared_ptr<ActiveList>& record : activeLists_) {
        if (record->IsFor(&asset))
            records.push_back(record);
    }
    if (records.empty()) {
        TavoDebug::LogWarning("No resume data found for '" + asset.GetName() + "' - running from start.");
        RunActionListAsset(&asset, nullptr, 0, false, true);
        return;
    }
    for (const std::shared_ptr<ActiveList>& record : records) {
        // Each record gets a fresh copy, set up from what the record remembers: conversation,
        // start index and place in the skip queue. If no copy can be made, the remaining records
        // are left as they are.
        RuntimeActionList* copy = MakeRuntimeList(asset, GetNumInstances(asset));
        if (!copy)
            return;
        copy->DownloadActions(asset, record->conversationOnEnd.Get(), record->startIndex, false,
                              record->inSkipQueue, true);
        // The record is pointed at the copy before the copy runs and asks whether it is running.
        activeLists_.Repointed();
        record->Resume(*copy, rerunPausedActions);
        // One resumed record is enough where one instance is allowed; the others stay untouched.
        if (!asset.canRunMultipleInstances)
            return;
    }
}

void ActionListAssetManager::PurgeLists() {
    activeLists_.EraseIf([](const std::shared_ptr<ActiveList>& record) { return !record->IsNecessary(); });
}

void ActionListAssetManager::KillAllLists() {
    const std::vector<std::shared_ptr<ActiveList>> records = activeLists_.All();
    for (const std::shared_ptr<ActiveList>& record : records)
        record->Reset(true);
}

std::string ActionListAssetManager::GetSaveData() {
    // Purging first keeps records that are no longer necessary out of the save.
    PurgeLists();
    std::string data;
    for (std::size_t i = 0; i < activeLists_.size(); ++i) {
        const std::string record = activeLists_[i]->GetSaveData(nullptr);
        if (record.empty())
            continue;
        data += record;
        if (i + 1 < activeLists_.size())
            data += "|";
    }
    return data;
}

void ActionListAssetManager::LoadData(const std::string& data) {
    // Happens before the check for empty data, so loading an empty string leaves no records behind
    // from before the load.
    activeLists_.Clear();
    if (data.empty())
        return;
    for (std::string_view piece : SplitSavedText(data, '|')) {
        auto record = std::make_shared<ActiveList>();
        // A piece that cannot be read is dropped by itself; the pieces after it still load.
        if (record->LoadData(std::string(piece), nullptr))
            activeLists_.Add(std::move(record));
    }
}

std::string ActionListAssetManager::DrawStatus() const {
    std::string status = "ActionList Assets running:";
    for (const std::shared_ptr<ActiveList>& record : activeLists_) {
        // Asked before actionList is dereferenced, since a paused record has no copy whose name
        // could be shown.
        if (record->IsRunning())
            status += "\n" + record->actionList->GetSceneObject().GetName();
    }
    return status;
}

}  // namespace Tavo
