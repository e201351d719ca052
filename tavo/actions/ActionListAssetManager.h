#pragma once
// ActionListAssetManager: the registry of runs of action-list assets, a game-wide service on the
// persistent engine object (KickStarter::actionListAssetManager()). An asset with
// canRunMultipleInstances may have several records at once.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tavo/actions/ActiveList.h"
#include "tavo/actions/ActiveListRegistry.h"

namespace Tavo {

class Action;
class ActionListAsset;
class RuntimeActionList;

class ActionListAssetManager final : public Engine::Component {
public:
    const std::vector<std::shared_ptr<ActiveList>>& ActiveLists() const { return activeLists_.All(); }

    // Unless the asset runs several instances and removeMultipleInstances is off, the asset's other
    // records are removed first and reset (their runs stop and their copies are destroyed); an
    // earlier record of this very copy (a resumed run's) is always removed. Then a new running
    // record is appended.
    void AddToList(RuntimeActionList& copy, ActionListAsset& asset, bool addToSkipQueue, int startIndex,
                   bool removeMultipleInstances);
    // Some run of the asset is in progress.
    bool IsListRunning(const ActionListAsset& asset) const;
    // That run is registered / in progress.
    bool IsListRegistered(const RuntimeActionList& copy) const;
    bool IsListRunning(const RuntimeActionList& copy) const;
    // The record of that run (or, failing that, a record of its asset) is neither running nor in
    // the skip queue; true without a record.
    bool CanResetSkipVars(const RuntimeActionList& copy) const;
    // The number of runs of the asset in progress.
    int GetNumInstances(const ActionListAsset& asset) const;
    // Ends the asset's runs, except the one containing `action`; without forceEndAll an asset that
    // runs several instances ends only one. Returns how many were ended.
    int EndAssetList(const ActionListAsset& asset, const Action* action, bool forceEndAll);
    // Ends that run's record; false when it has none.
    bool EndAssetList(RuntimeActionList& copy);
    // Resets every record of the asset (their copies are destroyed).
    void DestroyAssetList(const ActionListAsset& asset);
    void AssignResumeIndices(const ActionListAsset& asset, const std::vector<int>& indices);
    // Pauses every run of the asset, keeping its parameter data; returns the runs.
    std::vector<RuntimeActionList*> Pause(const ActionListAsset& asset);
    // Resumes the asset's paused runs in fresh copies; without records, runs it from the start.
    void Resume(ActionListAsset& asset, bool rerunPausedActions);
    // Removes the records that are no longer needed.
    void PurgeLists();
    void KillAllLists();

    // The saved form of every record, each followed by "|" unless it is the registry's last.
    std::string GetSaveData();
    void LoadData(const std::string& data);
    // "ActionList Assets running:" and one line per running record.
    std::string DrawStatus() const;

    void Awake() override;

private:
    std::shared_ptr<ActiveList> FindRecord(const ActionList& copy) const;

    ActiveListRegistry activeLists_;
};

}  // namespace Tavo
