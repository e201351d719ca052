#pragma once
// Objective: a quest record of the catalogue (InventoryManager::objectives) with its named states.
// Content lists the states explicitly, in display order:
//     {"ID": 1, "title": "The missing ledger", "states": [
//         {"ID": 0, "label": "Started", "stateType": "Active"},
//         {"ID": 1, "label": "Solved", "stateType": "Complete"}]}

#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/objectives/ObjectiveState.h"

namespace Tavo {

class Objective {
public:
    int ID = 0;  // unique within the catalogue
    std::string title;
    int titleLineID = -1;
    std::string description;
    int descriptionLineID = -1;
    bool perPlayer = false;  // each player character has its own instance (with player switching)
    Engine::AssetRef<Engine::Asset> texture;
    std::vector<ObjectiveState> states;
    bool lockStateWhenComplete = true;
    bool lockStateWhenFail = true;

    Objective() = default;
    // A new objective for a catalogue that already uses `idsInUse`: the lowest unused ID, and the
    // states 0 "Started" (Active) and 1 "Completed" (Complete).
    explicit Objective(std::span<const int> idsInUse);

    // The title, "(Untitled)" when it is empty (which is then stored).
    const std::string& Title();
    std::string GetTitle(int languageNumber);
    std::string GetDescription(int languageNumber) const;
    // The state with that ID; nullptr when none.
    ObjectiveState* GetState(int stateID);
    const ObjectiveState* GetState(int stateID) const;
    // The position of the state with that ID in `states`; -1 when none.
    int GetStateIndex(int stateID) const;
    int NumStates() const { return static_cast<int>(states.size()); }

    void VisitFields(Engine::FieldVisitor& visitor);
};

// The lowest integer from 0 that is not in `idsInUse`.
int LowestUnusedID(std::span<const int> idsInUse);

// The objectives catalogue as the runtime objectives reach it (the inventory manager implements
// it; found with KickStarter::inventoryManager<IObjectiveCatalogue>()).
class IObjectiveCatalogue {
public:
    virtual ~IObjectiveCatalogue() = default;
    // The objective with that ID; nullptr when none. Lives as long as the catalogue.
    virtual Objective* GetObjective(int objectiveID) = 0;
    // False whenever player switching is not allowed; otherwise the objective's perPlayer (a
    // missing objective logs "An Objective with ID=<ID> could not be found." and gives false).
    virtual bool ObjectiveIsPerPlayer(int objectiveID) = 0;
};

}  // namespace Tavo
