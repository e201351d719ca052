/*
 * Changes an objective's state and picks an Action list's next output from it. The setter writes
 * through the runtime objectives and then has the open menus recalculated, while the two checks do
 * their work in End, turning the state they read into an output number for ProcessResult. All
 * three settle whose state is meant through the same helper, so a write and a later check with
 * equal settings address the same player.
 */
#include "tavo/actions/library/objective/ActionObjective.h"

#include "tavo/inventory/InventoryMenus.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/objectives/Objective.h"
#include "tavo/objectives/RuntimeObjectives.h"

namespace Tavo {

namespace {

IObjectiveCatalogue* ObjectiveActionCatalogue() {
    return KickStarter::inventoryManager<IObjectiveCatalogue>();
}

// Decides between the playerID overloads and the current-player ones. It is false when setPlayer
// is off, when there is no catalogue or when the ID is unknown. The existence test comes before
// ObjectiveIsPerPlayer, so that call is made only for an objective the catalogue holds.
bool ObjectiveUsesOtherPlayer(int objectiveID, bool setPlayer) {
    IObjectiveCatalogue* catalogue = ObjectiveActionCatalogue();
    return setPlayer && catalogue && catalogue->GetObjective(objectiveID) &&
           catalogue->ObjectiveIsPerPlayer(objectiveID);
}

// The objective's current state for the player the Action addresses; nullptr when not started.
const ObjectiveState* CheckedObjectiveState(int objectiveID, bool setPlayer, int playerID) {
    const RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
    // Without runtime objectives the result is the same nullptr as for an objective not started,
    // so the type check then takes output 0.
    if (!objectives)
        return nullptr;
    return ObjectiveUsesOtherPlayer(objectiveID, setPlayer)
               ? objectives->GetObjectiveState(objectiveID, playerID)
               : objectives->GetObjectiveState(objectiveID);
}

// Shared by the two checks, so both use the same keys in the same order.
void VisitObjectiveFields(Engine::FieldVisitor& v, int& objectiveID, int& playerID, bool& setPlayer) {
    v.Field("objectiveID", objectiveID);
    v.Field("playerID", playerID);
    v.Field("setPlayer", setPlayer);
}

}  // namespace

ActionObjectiveSet::ActionObjectiveSet() {
    category = ActionCategory::Objective;
    title = "Set state";
    description = "Updates an Objective's current state.";
}

float ActionObjectiveSet::Run() {
    RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
    if (!objectives) {
        LogWarning("Cannot set the state of objective " + std::to_string(objectiveID) +
                   ": there are no runtime objectives.");
        return 0.0f;
    }
    // selectAfter takes effect only in the current-player branch; a state set for a chosen player
    // ignores it.
    if (ObjectiveUsesOtherPlayer(objectiveID, setPlayer))
        objectives->SetObjectiveStateForPlayer(objectiveID, newStateID, playerID);
    else
        objectives->SetObjectiveState(objectiveID, newStateID, selectAfter);
    // Comes after the change, so that the menus are rebuilt from the new state.
    RecalculateMenusThatAreOn();
    return 0.0f;
}

void ActionObjectiveSet::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("objectiveID", objectiveID);
    v.Field("newStateID", newStateID);
    v.Field("selectAfter", selectAfter);
    v.Field("playerID", playerID);
    v.Field("setPlayer", setPlayer);
}

ActionObjectiveCheck::ActionObjectiveCheck() {
    category = ActionCategory::Objective;
    title = "Check state";
    description = "Queries the current state of an Objective.";
}

// Both guards run before any state is read, and each stops the list instead of choosing an output.
// With the objective found, an objective of three states uses outputs 0 to 3: not started gives 0,
// and the state at position 2 gives 1 + 2 = 3.
ActionEnd ActionObjectiveCheck::End(const ActionSequence& actions) {
    IObjectiveCatalogue* catalogue = ObjectiveActionCatalogue();
    Objective* objective = catalogue ? catalogue->GetObjective(objectiveID) : nullptr;
    if (!objective) {
        LogWarning("Cannot check the state of objective " + std::to_string(objectiveID) +
                   " because that ID does not exist!");
        return GenerateStopActionEnd();
    }
    if (endings.size() <= 1) {
        LogWarning("Cannot check the state of objective " + std::to_string(objectiveID) +
                   " with fewer than two outputs.");
        return GenerateStopActionEnd();
    }
    const ObjectiveState* state = CheckedObjectiveState(objectiveID, setPlayer, playerID);
    const RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
    // Being started and having a state are separate questions for the current player: the
    // objective may be listed while its state is null, which leads to -1 below. For a chosen
    // player only the state can be asked for, so a null state means not started.
    const bool started = objectives && (ObjectiveUsesOtherPlayer(objectiveID, setPlayer)
                                            ? state != nullptr
                                            : objectives->GetObjective(objectiveID) != nullptr);
    if (!started)
        return ProcessResult(0, actions);
    // A started objective in a state it does not have follows no output.
    return ProcessResult(state ? 1 + objective->GetStateIndex(state->ID) : -1, actions);
}

void ActionObjectiveCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheckMultiple::VisitFields(v);
    VisitObjectiveFields(v, objectiveID, playerID, setPlayer);
}

ActionObjectiveCheckType::ActionObjectiveCheckType() {
    category = ActionCategory::Objective;
    title = "Check state type";
    description = "Queries the current state type of an Objective.";
}

ActionEnd ActionObjectiveCheckType::End(const ActionSequence& actions) {
    const ObjectiveState* state = CheckedObjectiveState(objectiveID, setPlayer, playerID);
    // The enum's number is itself the output number, so renumbering the state types would reroute
    // existing lists.
    return ProcessResult(state ? static_cast<int>(state->stateType) : 0, actions);
}

void ActionObjectiveCheckType::VisitFields(Engine::FieldVisitor& v) {
    ActionCheckMultiple::VisitFields(v);
    VisitObjectiveFields(v, objectiveID, playerID, setPlayer);
}

}  // namespace Tavo
