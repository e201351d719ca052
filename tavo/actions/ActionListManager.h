#pragma once
// ActionListManager: the registry of running scene lists, a scene service on the game-engine
// object (KickStarter::actionListManager()). Runs of assets are held by the ActionListAssetManager;
// the queries about the whole game read both registries, scene records first.
//
// It decides
// - whether gameplay is blocked (a running PauseGameplay list: the game state reads Cutscene);
// - the skip queue: the first skippable blocking list started while none exists opens it (and
//   remembers the player, and backs up every variable, so the increments its skip replays start
//   from the values it began with); later lists join only when their caller asks. The player's
//   skip (EndCutscene) kills the skippable blocking lists outside the queue and replays the queued
//   ones in skip mode, in one frame. Once gameplay is no longer blocked the queue dissolves and
//   every variable is backed up again;
// - the autosave owed after a list with autosaveAfter: written when that list ends and saving is
//   not locked (IsSavingLocked: a blocking list, a conversation, the manual lock), otherwise kept
//   owed (saveAfterCutscene) and tried again each time the game state enters Normal;
// - the variable-change hook: VariableChanged() runs the scene's hook at the next Normal or
//   DialogOptions state.
//
// Records are removed at the first purge after they stop being needed (a purge follows every
// OnEndActionList and precedes saving). Records are held by shared pointer so a record being
// worked on survives changes to the registry made meanwhile.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tavo/actions/ActiveList.h"
#include "tavo/actions/ActiveListRegistry.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/GameState.h"
#include "tavo/kernel/services/ActionServices.h"

namespace Engine {
class Scene;
}

namespace Tavo {

class Action;
class ActionList;
class ActionListAsset;

class ActionListManager final : public Engine::Component, public IActionListManager {
public:
    bool ignoreNextConversationSkip = false;
    bool playCutsceneOnVarChange = false;
    bool saveAfterCutscene = false;  // an autosave is owed once gameplay is no longer blocked
    int playerIDOnStartQueue = -1;
    bool noPlayerOnStartQueue = false;

    // --- Records -------------------------------------------------------------------------------------
    const std::vector<std::shared_ptr<ActiveList>>& ActiveLists() const { return activeLists_.All(); }
    // Replaces the list's record by a new running one.
    void AddToList(ActionList& list, bool addToSkipQueue, int startIndex);
    // A scene list's record here, a run-time copy's in the asset registry.
    bool IsListRegistered(const ActionList& list) const;
    bool IsListRunning(const ActionList& list) const;
    // Ends the list's (first) record: the run stops and a conversation to return to is re-opened.
    void EndList(ActionList& list);
    void EndList(ActiveList& record);
    // Ends the list on purpose from outside (the Kill Action): as EndList, and its record also
    // leaves the skip queue, so a later skip does not replay the list that was stopped.
    void KillList(ActionList& list);
    void AssignResumeIndices(const ActionList& list, const std::vector<int>& indices);

    // --- Skipping ------------------------------------------------------------------------------------
    // False unless the list is skippable and PauseGameplay; true when no skip queue exists (which
    // opens one, remembering the player and, unless the list is replaying a skip, backing up every
    // variable); otherwise addToSkipQueue.
    bool CanAddToSkipQueue(const ActionList& list, bool addToSkipQueue);
    // The list has no record, or its record is neither running nor in the skip queue.
    bool CanResetSkipVars(const ActionList& list) const;
    // Some running record of either registry is in the skip queue.
    bool HasSkipQueue() const;
    bool IsInSkippableCutscene() const;
    // The player's skip.
    void EndCutscene();
    // Unless ignoreBlockCheck, nothing while gameplay is blocked; otherwise the skip queue dissolves
    // and every global and local variable is backed up.
    void ResetSkipVars(bool ignoreBlockCheck = false);
    void ResetSkippableData() { ResetSkipVars(true); }

    // --- Blocking ------------------------------------------------------------------------------------
    bool IsGameplayBlocked() const override { return IsGameplayBlocked(nullptr, false); }
    // A running PauseGameplay list (scene records first, then runs of assets) that does not contain
    // actionToIgnore. With showSaveDebug the first one found is named in a warning that saving is not
    // possible now.
    bool IsGameplayBlocked(const Action* actionToIgnore, bool showSaveDebug) const override;
    bool IsGameplayBlockedAndUnfrozen() const override;

    // --- Other operations ----------------------------------------------------------------------------
    // Asks for the scene's variable-change hook (see above).
    void VariableChanged() { playCutsceneOnVarChange = true; }
    // A paused list continues (its record's indices and parameter data); one without a record
    // starts afresh; a running one is left alone.
    void Resume(ActionList& list, bool rerunPausedActions);
    // Every record of both registries is reset.
    void KillAllLists();
    static void KillAll();
    // Every scene-list record whose list lies in that scene is reset.
    void KillAllFromScene(const Engine::Scene& scene);
    // Removes the records that are no longer needed (see the header comment for the autosave).
    void PurgeLists();

    // --- Saved form ----------------------------------------------------------------------------------
    // Every record's saved form (empty ones included) joined by "|".
    std::string GetSaveData(const Engine::Scene* subScene = nullptr);
    // Without a sub-scene the records are replaced; each piece that loads is appended.
    void LoadData(const std::string& data, const Engine::Scene* subScene = nullptr);
    // "ActionLists running:" and one line per running record's list name.
    std::string DrawStatus() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEndActionList(ActionList* list, ActionListAsset* asset, bool isSkipping);
    void OnEnterGameState(GameState state);
    void OnManuallyTurnTavoOff();
    std::shared_ptr<ActiveList> FindRecord(const ActionList& list) const;
    // Purges both registries; true when a removed scene record's list asked for an autosave.
    bool PurgeAndNoteAutosave();
    void AutosaveNowOrLater();
    void SwitchBackToQueuePlayer();
    // Every global and local variable's value becomes its backup.
    void BackupAllVariables();

    ActiveListRegistry activeLists_;
};

// Writes the autosave through the save system (when there is one).
void SaveAutoSave();

}  // namespace Tavo
