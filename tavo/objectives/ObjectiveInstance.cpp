/*
 * Tracks which state one objective is in, storing just the objective's ID and the state's ID. The
 * objective itself is looked up in the inventory manager's catalogue on every use, so no pointer
 * can go stale, but each method has to cope with a missing catalogue or record. Changes go through
 * SetCurrentStateID, which enforces the locks and raises the update event, while SaveData and
 * FromSaveData turn the pair into text and back.
 */
#include "tavo/objectives/ObjectiveInstance.h"

#include "engine/serial/NumberText.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/objectives/Objective.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {
constexpr std::string_view kObjectiveDataWhat = "objective data";
}

ObjectiveInstance::ObjectiveInstance(int objectiveID) : ObjectiveInstance(objectiveID, 0) {}

ObjectiveInstance::ObjectiveInstance(int objectiveID, int startingStateID)
    : objectiveID_(objectiveID), currentStateID_(startingStateID) {}

std::optional<ObjectiveInstance> ObjectiveInstance::FromSaveData(std::string_view piece,
                                                                 std::string_view wholeText) {
    // A piece such as "3:1" means objective 3 in state 1. A wrong number of fields, a bad
    // objective ID or one the catalogue lacks discards the record.
    const std::vector<std::string_view> fields = SplitSavedText(piece, ':');
    if (fields.size() != 2) {
        WarnSkippedPiece(kObjectiveDataWhat, piece, wholeText,
                         "a record needs an objective ID and a state ID");
        return std::nullopt;
    }
    const std::optional<int> id = Engine::ParseInt(fields[0]);
    if (!id) {
        WarnSkippedPiece(kObjectiveDataWhat, piece, wholeText, "the objective ID is not a number");
        return std::nullopt;
    }
    auto* catalogue = KickStarter::inventoryManager<IObjectiveCatalogue>();
    if (!catalogue || !catalogue->GetObjective(*id)) {
        WarnSkippedPiece(kObjectiveDataWhat, piece, wholeText, "the catalogue has no objective with that ID");
        return std::nullopt;
    }
    // An unreadable state does not lose the objective, which falls back to state 0. A readable ID
    // is not checked against the objective's states here; CurrentState warns if it has no match.
    std::optional<int> state = Engine::ParseInt(fields[1]);
    if (!state) {
        WarnSkippedPiece(kObjectiveDataWhat, piece, wholeText,
                         "the state ID is not a number, state 0 is used");
        state = 0;
    }
    return ObjectiveInstance(*id, *state);
}

Objective* ObjectiveInstance::GetObjective() const {
    auto* catalogue = KickStarter::inventoryManager<IObjectiveCatalogue>();
    return catalogue ? catalogue->GetObjective(objectiveID_) : nullptr;
}

ObjectiveState* ObjectiveInstance::CurrentState() const {
    Objective* objective = GetObjective();
    if (!objective)
        return nullptr;
    ObjectiveState* state = objective->GetState(currentStateID_);
    // The flag limits the warning to one, as this getter may be called over and over.
    if (!state && !reportedBadState_) {
        reportedBadState_ = true;
        TavoDebug::LogWarning("Objective " + std::to_string(objectiveID_) + " is in state " +
                              std::to_string(currentStateID_) +
                              ", which it does not have; it counts as neither active nor complete.");
    }
    return state;
}

// Returns true only when the state really changed; a refusal and setting the same state again both
// give false.
bool ObjectiveInstance::SetCurrentStateID(int value) {
    Objective* objective = GetObjective();
    if (!objective) {
        TavoDebug::LogWarning("Cannot set the state of objective " + std::to_string(objectiveID_) +
                              " because that ID does not exist!");
        return false;
    }
    // The lock is judged by the current state. If that ID matches no state, nothing is locked, so
    // an instance can still be moved out of a bad state.
    if (const ObjectiveState* current = objective->GetState(currentStateID_)) {
        const bool completeLock =
            current->stateType == ObjectiveStateType::Complete && objective->lockStateWhenComplete;
        const bool failLock = current->stateType == ObjectiveStateType::Fail && objective->lockStateWhenFail;
        if (completeLock || failLock) {
            // Setting a locked objective to the state it already has is refused silently, as
            // nothing would have changed.
            if (value != currentStateID_) {
                TavoDebug::Log(std::string("Cannot update the state of ") +
                               (completeLock ? "completed" : "failed") + " Objective " + objective->Title() +
                               " as it is locked.");
            }
            return false;
        }
    }
    if (!objective->GetState(value)) {
        TavoDebug::LogWarning("Cannot set the state of objective " + std::to_string(objectiveID_) + " to " +
                              std::to_string(value) + " because it does not exist!");
        return false;
    }
    const bool changed = value != currentStateID_;
    // Stored before the event goes out, because RaiseUpdate looks the state up by this ID.
    currentStateID_ = value;
    // Lets CurrentState warn again should the new state ever fail to resolve.
    reportedBadState_ = false;
    if (changed)
        RaiseUpdate();
    return changed;
}

std::string ObjectiveInstance::SaveData() const {
    // Must stay in step with FromSaveData, which accepts exactly two fields split at the colon.
    return Engine::FormatInt(objectiveID_) + ":" + Engine::FormatInt(currentStateID_);
}

void ObjectiveInstance::RaiseUpdate() const {
    if (EventManager* events = KickStarter::eventManager()) {
        Objective* objective = GetObjective();
        // Looks the state up directly instead of through CurrentState, so raising an event logs no
        // warning. The event still goes out when the objective or state is missing, with null in
        // its place.
        events->Call_OnObjectiveUpdate(objective, objective ? objective->GetState(currentStateID_) : nullptr);
    }
}

void ObjectiveInstance::RaiseSelect() const {
    if (EventManager* events = KickStarter::eventManager()) {
        Objective* objective = GetObjective();
        events->Call_OnObjectiveSelect(objective, objective ? objective->GetState(currentStateID_) : nullptr);
    }
}

}  // namespace Tavo
