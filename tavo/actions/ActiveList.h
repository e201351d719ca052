#pragma once
// ActiveList: one record of a registry of running lists (ActionListManager for scene lists,
// ActionListAssetManager for runs of assets). A record outlives its run while it is still needed:
// paused lists keep their resume indices and parameter data, and skip-queue records wait for the
// player's skip. Records restored from a saved game have no list until they are resumed.
//
// Saved form (GetSaveData): seven fields joined by ":"
//   0 list           scene list: its object's ConstantID; asset run: the asset's resource name,
//                    escaped
//   1 resume indices joined by "]"          2 start index
//   3 in skip queue  "1"/"0"                 4 running "1"/"0"
//   5 conversation   its object's ConstantID, "" when none
//   6 parameter data the list's GetParameterData()
// e.g. a paused scene list with ConstantID 5, resume indices 2 and 4, in the skip queue:
// "5:2]4:0:1:0::".

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Scene;
}

namespace Tavo {

class ActionList;
class ActionListAsset;
class RuntimeActionList;

class ActiveList {
public:
    Engine::Handle<ActionList> actionList;
    Engine::Handle<ActionListAsset> actionListAsset;
    int startIndex = 0;
    bool inSkipQueue = false;
    // Real time when the record was made or last resumed (compared with the real time the menus
    // last paused the game).
    double timeStarted = 0.0;
    bool isRunning = false;
    std::vector<int> resumeIndices;
    Engine::Handle<Engine::SceneObject> conversationOnEnd;
    std::string parameterData;

    // An empty record (for loading), stamped now.
    ActiveList();
    // A starting list: running, no resume indices; a run-time copy brings its asset.
    ActiveList(ActionList& list, bool inSkipQueue, int startIndex);

    // The list exists and the run is in progress.
    bool IsRunning() const;
    // Running, in the skip queue, or paused (resume indices).
    bool IsNecessary() const { return IsRunning() || inSkipQueue || !resumeIndices.empty(); }
    bool CanResetSkipVars() const { return !isRunning && !inSkipQueue; }
    // A run of an asset that unfreezes pause menus, blocks gameplay and was started (or resumed)
    // after the game was last paused.
    bool CanUnfreezePauseMenus() const;
    bool IsFor(const ActionList* list) const;
    bool IsFor(const ActionListAsset* asset) const;

    // Ends the run: not running; the list is reset and a run-time copy destroyed. With
    // removeFromSkipQueue it also leaves the skip queue.
    void Reset(bool removeFromSkipQueue);
    // Makes the record unnecessary (no resume indices, out of the skip queue), so the purge after
    // its run is ended removes it.
    void ClearNecessity() {
        resumeIndices.clear();
        inSkipQueue = false;
    }
    // For a record in the skip queue: replays the run in skip mode from where it started.
    void Skip();
    // Resumes a paused asset run in a fresh copy.
    void Resume(RuntimeActionList& copy, bool rerunPausedActions);
    // Keeps the list's current parameter data.
    void UpdateParameterData();
    // Ends the run (Reset(false)); a conversation to return to is then re-opened once, after the
    // skip queue has been dissolved.
    void End();

    // The saved record; "" for a running list, a scene list without ConstantID (with a warning)
    // or one outside the saved scene (`subScene`, or the active scene when nullptr).
    std::string GetSaveData(const Engine::Scene* subScene) const;
    // Reads a saved record; false (with a warning where it helps) when it names nothing that can
    // be restored.
    bool LoadData(const std::string& text, const Engine::Scene* subScene);
};

}  // namespace Tavo
