#pragma once
// RuntimeObjectives: the started objectives and their states, a game-wide service on the persistent
// engine object (KickStarter::runtimeObjectives()). An objective that has not been started has no
// instance and its state reads as none.
//
// Per-player objectives (perPlayer, with player switching allowed) of the current player are in
// the player list; every other started objective is in the global list. Other players' objectives
// are kept as their saved texts (SetOtherPlayerObjectivesData), which the save system fills and
// collects with each player's record.
//
// Instances are shared: a menu or Action that keeps one (or the selection) keeps it alive after it
// is cancelled or a save replaces the lists.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tavo/kernel/services/InventoryServices.h"
#include "tavo/objectives/ObjectiveInstance.h"
#include "tavo/objectives/ObjectiveState.h"
#include "tavo/objectives/ObjectivesData.h"

namespace Tavo {

struct MainData;

class RuntimeObjectives final : public Engine::Component, public IRuntimeObjectives {
public:
    // --- Changing states -----------------------------------------------------------------------------
    // An existing instance (player list first) changes state by the instance rules and, with
    // selectAfter, is selected (even when unchanged). Otherwise a new instance starts in
    // newStateID (stored without look-up) when the catalogue has the objective (else the warning
    // "Cannot set the state of objective <ID> because that ID does not exist!"), is selected with
    // selectAfter, and OnObjectiveUpdate is raised.
    void SetObjectiveState(int objectiveID, int newStateID, bool selectAfter);
    // The last state of that type in the objective's list, then as above; nothing when the objective
    // does not exist or has no state of that type.
    void SetObjectiveState(int objectiveID, ObjectiveStateType newStateType, bool selectAfter);
    // For a per-player objective of another player (switching allowed, playerID >= 0 and not the
    // current player) that player's saved objectives are changed; otherwise the first form without
    // selection.
    void SetObjectiveStateForPlayer(int objectiveID, int newStateID, int playerID);

    // --- Reading -------------------------------------------------------------------------------------
    // The current state of the started objective; nullptr when not started or its state is unknown.
    ObjectiveState* GetObjectiveState(int objectiveID) const;
    ObjectiveState* GetObjectiveState(int objectiveID, int playerID) const;
    // The instance (player list first); nullptr until the objective is started.
    std::shared_ptr<ObjectiveInstance> GetObjective(int objectiveID) const;
    // Player instances first, then global ones, each in the order of starting.
    ObjectiveInstances GetObjectives() const;
    ObjectiveInstances GetObjectives(ObjectiveStateType stateType) const;
    ObjectiveInstances GetObjectives(ObjectiveDisplayType displayType) const;

    // --- Lists and selection -------------------------------------------------------------------------
    // Forgets the instance (player list first), raising no event.
    void CancelObjective(int objectiveID);
    // Selects the started objective (OnObjectiveSelect); nothing when it is not started.
    void SelectObjective(int objectiveID);
    const std::shared_ptr<ObjectiveInstance>& SelectedObjective() const { return selectedObjectiveInstance_; }
    // An instance raises OnObjectiveSelect; nullptr clears without an event.
    void SetSelectedObjective(std::shared_ptr<ObjectiveInstance> instance);
    void DeselectObjective() { selectedObjectiveInstance_.reset(); }
    void ClearAll();
    void ClearUniqueToPlayer();

    // --- Save texts ----------------------------------------------------------------------------------
    std::string SavePlayerObjectives() const { return CreateObjectivesData(playerObjectiveInstances_); }
    // Clears the player list and the selection, then reads the text (no events).
    void AssignPlayerObjectives(const std::string& playerObjectivesData);
    // globalObjectivesData.
    void SaveGlobalObjectives(MainData& mainData) override;
    void AssignGlobalObjectives(const MainData& mainData) override;
    void AssignGlobalObjectives(const std::string& globalObjectivesData);
    // Another player's saved objectives ("" when none are kept).
    std::string GetOtherPlayerObjectivesData(int playerID) const;
    void SetOtherPlayerObjectivesData(int playerID, std::string data);

    const ObjectiveInstances& PlayerObjectiveInstances() const { return playerObjectiveInstances_; }
    const ObjectiveInstances& GlobalObjectiveInstances() const { return globalObjectiveInstances_; }

private:
    std::shared_ptr<ObjectiveInstance> FindIn(const ObjectiveInstances& list, int objectiveID) const;

    ObjectiveInstances playerObjectiveInstances_;
    ObjectiveInstances globalObjectiveInstances_;
    std::shared_ptr<ObjectiveInstance> selectedObjectiveInstance_;
    std::map<int, std::string> otherPlayerObjectivesData_;
};

}  // namespace Tavo
