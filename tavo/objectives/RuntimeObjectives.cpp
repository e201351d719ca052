/*
 * Starts, changes, finds and drops objective instances and moves them to and from their save
 * texts. A state change looks for an existing instance first; only when there is none does the
 * catalogue decide whether one may be made and which list it joins. Another player's per-player
 * objectives have no live instances here: their text is read into a temporary list, queried or
 * changed, and written back after a change. Loading either list also drops the selection.
 */
#include "tavo/objectives/RuntimeObjectives.h"

#include <algorithm>

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/MainData.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/objectives/Objective.h"
#include "tavo/objectives/PlayerSwitchingRules.h"

namespace Tavo {

namespace {

IObjectiveCatalogue* ObjectiveCatalogue() {
    // The catalogue is reached through the inventory manager, so without one no objective can be
    // started.
    return KickStarter::inventoryManager<IObjectiveCatalogue>();
}

bool IsPerPlayerObjective(int objectiveID) {
    IObjectiveCatalogue* catalogue = ObjectiveCatalogue();
    return catalogue && catalogue->ObjectiveIsPerPlayer(objectiveID);
}

// The ID of the last state of that type; nullopt when the objective is missing or has none.
std::optional<int> LastObjectiveStateOfType(int objectiveID, ObjectiveStateType stateType) {
    IObjectiveCatalogue* catalogue = ObjectiveCatalogue();
    Objective* objective = catalogue ? catalogue->GetObjective(objectiveID) : nullptr;
    if (!objective)
        return std::nullopt;
    // Searching from the back picks the last match: with states 1 Active, 2 Complete and 4
    // Complete, asking for Complete gives 4.
    for (auto it = objective->states.rbegin(); it != objective->states.rend(); ++it) {
        if (it->stateType == stateType)
            return it->ID;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<ObjectiveInstance> RuntimeObjectives::FindIn(const ObjectiveInstances& list,
                                                             int objectiveID) const {
    auto found = std::find_if(list.begin(), list.end(), [objectiveID](const auto& instance) {
        // The null test comes first because the lists hold pointers. If a loaded text repeats an
        // ID, the first instance is the one found.
        return instance && instance->ObjectiveID() == objectiveID;
    });
    return found != list.end() ? *found : nullptr;
}

void RuntimeObjectives::SetObjectiveState(int objectiveID, int newStateID, bool selectAfter) {
    if (auto instance = GetObjective(objectiveID)) {
        instance->SetCurrentStateID(newStateID);
        if (selectAfter)
            SetSelectedObjective(instance);
        // Returning here keeps a started objective from getting a second instance.
        // SetCurrentStateID has already raised the update if the state changed.
        return;
    }
    IObjectiveCatalogue* catalogue = ObjectiveCatalogue();
    if (!catalogue || !catalogue->GetObjective(objectiveID)) {
        TavoDebug::LogWarning("Cannot set the state of objective " + std::to_string(objectiveID) +
                              " because that ID does not exist!");
        return;
    }
    auto instance = std::make_shared<ObjectiveInstance>(objectiveID, newStateID);
    // The list chosen here decides where the objective is saved: the player list goes into the
    // player's record, the global one into MainData.
    if (IsPerPlayerObjective(objectiveID))
        playerObjectiveInstances_.push_back(instance);
    else
        globalObjectiveInstances_.push_back(instance);
    if (selectAfter)
        SetSelectedObjective(instance);
    // The constructor raises nothing, so the first update is raised here. By now the instance is
    // listed and, if asked for, selected, so a handler that looks it up finds it.
    instance->RaiseUpdate();
}

void RuntimeObjectives::SetObjectiveState(int objectiveID, ObjectiveStateType newStateType,
                                          bool selectAfter) {
    if (std::optional<int> stateID = LastObjectiveStateOfType(objectiveID, newStateType))
        SetObjectiveState(objectiveID, *stateID, selectAfter);
}

void RuntimeObjectives::SetObjectiveStateForPlayer(int objectiveID, int newStateID, int playerID) {
    // Both tests must pass for the saved text to be used; a global objective is shared, so its
    // playerID makes no difference.
    if (!IsPerPlayerObjective(objectiveID) || !IsOtherPlayer(playerID)) {
        SetObjectiveState(objectiveID, newStateID, false);
        return;
    }
    ObjectiveInstances theirs = ReadObjectivesData(GetOtherPlayerObjectivesData(playerID));
    // The found pointer shares its instance with the temporary list, so the change is included
    // when that list is written back. With "3:1|5:0" kept, starting objective 7 in state 1 stores
    // "3:1|5:0|7:1".
    if (auto instance = FindIn(theirs, objectiveID))
        instance->SetCurrentStateID(newStateID);
    else
        theirs.push_back(std::make_shared<ObjectiveInstance>(objectiveID, newStateID));
    SetOtherPlayerObjectivesData(playerID, CreateObjectivesData(theirs));
}

ObjectiveState* RuntimeObjectives::GetObjectiveState(int objectiveID) const {
    auto instance = GetObjective(objectiveID);
    return instance ? instance->CurrentState() : nullptr;
}

ObjectiveState* RuntimeObjectives::GetObjectiveState(int objectiveID, int playerID) const {
    if (!IsPerPlayerObjective(objectiveID) || !IsOtherPlayer(playerID))
        return GetObjectiveState(objectiveID);
    // The temporary list and instance end with this call, but the returned state belongs to the
    // catalogue objective and not to them.
    auto instance = FindIn(ReadObjectivesData(GetOtherPlayerObjectivesData(playerID)), objectiveID);
    return instance ? instance->CurrentState() : nullptr;
}

std::shared_ptr<ObjectiveInstance> RuntimeObjectives::GetObjective(int objectiveID) const {
    if (auto instance = FindIn(playerObjectiveInstances_, objectiveID))
        return instance;
    return FindIn(globalObjectiveInstances_, objectiveID);
}

ObjectiveInstances RuntimeObjectives::GetObjectives() const {
    // Copies the pointers, not the instances: a caller may cancel objectives while looping over
    // the result, yet a state changed through it is changed for everyone.
    ObjectiveInstances all = playerObjectiveInstances_;
    all.insert(all.end(), globalObjectiveInstances_.begin(), globalObjectiveInstances_.end());
    return all;
}

ObjectiveInstances RuntimeObjectives::GetObjectives(ObjectiveStateType stateType) const {
    ObjectiveInstances matching;
    for (const auto& instance : GetObjectives()) {
        const ObjectiveState* state = instance->CurrentState();
        // An instance whose state cannot be found is left out, even when the display type is All
        // in the overload below.
        if (state && state->stateType == stateType)
            matching.push_back(instance);
    }
    return matching;
}

ObjectiveInstances RuntimeObjectives::GetObjectives(ObjectiveDisplayType displayType) const {
    ObjectiveInstances matching;
    for (const auto& instance : GetObjectives()) {
        const ObjectiveState* state = instance->CurrentState();
        if (state && state->DisplayTypeMatches(displayType))
            matching.push_back(instance);
    }
    return matching;
}

void RuntimeObjectives::CancelObjective(int objectiveID) {
    for (ObjectiveInstances* list : {&playerObjectiveInstances_, &globalObjectiveInstances_}) {
        auto found = std::find_if(list->begin(), list->end(), [objectiveID](const auto& instance) {
            return instance && instance->ObjectiveID() == objectiveID;
        });
        if (found != list->end()) {
            list->erase(found);
            // Leaves at once because the search is done and erase has invalidated the iterator.
            // The selection is not touched, so a cancelled objective can remain selected.
            return;
        }
    }
}

void RuntimeObjectives::SelectObjective(int objectiveID) {
    if (auto instance = GetObjective(objectiveID))
        SetSelectedObjective(instance);
}

void RuntimeObjectives::SetSelectedObjective(std::shared_ptr<ObjectiveInstance> instance) {
    // Stored before the event is raised, so a handler reading SelectedObjective() gets the new
    // one.
    selectedObjectiveInstance_ = std::move(instance);
    if (selectedObjectiveInstance_)
        selectedObjectiveInstance_->RaiseSelect();
}

void RuntimeObjectives::ClearAll() {
    playerObjectiveInstances_.clear();
    globalObjectiveInstances_.clear();
}

void RuntimeObjectives::ClearUniqueToPlayer() {
    // Global objectives stay, as they do not belong to one player.
    playerObjectiveInstances_.clear();
}

void RuntimeObjectives::AssignPlayerObjectives(const std::string& playerObjectivesData) {
    // Without this the selection would keep an instance of the replaced list alive. It is dropped
    // even if it came from the global list.
    DeselectObjective();
    playerObjectiveInstances_ = ReadObjectivesData(playerObjectivesData);
}

void RuntimeObjectives::SaveGlobalObjectives(MainData& mainData) {
    mainData.globalObjectivesData = CreateObjectivesData(globalObjectiveInstances_);
}

void RuntimeObjectives::AssignGlobalObjectives(const MainData& mainData) {
    AssignGlobalObjectives(mainData.globalObjectivesData);
}

void RuntimeObjectives::AssignGlobalObjectives(const std::string& globalObjectivesData) {
    DeselectObjective();
    globalObjectiveInstances_ = ReadObjectivesData(globalObjectivesData);
}

std::string RuntimeObjectives::GetOtherPlayerObjectivesData(int playerID) const {
    // Uses find because operator[] would add an empty entry and cannot be called in a const
    // method.
    auto found = otherPlayerObjectivesData_.find(playerID);
    return found != otherPlayerObjectivesData_.end() ? found->second : std::string();
}

void RuntimeObjectives::SetOtherPlayerObjectivesData(int playerID, std::string data) {
    otherPlayerObjectivesData_[playerID] = std::move(data);
}

}  // namespace Tavo
