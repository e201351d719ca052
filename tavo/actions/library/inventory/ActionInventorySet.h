#pragma once
// ActionInventorySet ("Inventory: Add or remove"): adds an item to the player's inventory, removes
// it (an amount, all of it, or the last selected item), or replaces one item with another. An item
// the catalogue lacks is reported by the inventory ("Cannot add inventory with ID=...") and the list
// goes on.
//
//     {"type": "ActionInventorySet", "invAction": "Add", "invID": 3, "setAmount": true, "amount": 2}

#include "tavo/actions/Action.h"
#include "tavo/actions/library/inventory/InventoryActionEnums.h"

namespace Tavo {

class ActionInventorySet final : public Action {
public:
    InvAction invAction = InvAction::Add;
    int parameterID = -1;
    int invID = 0;
    int replaceParameterID = -1;
    int invIDReplace = 0;
    int invNumber = 0;
    int replaceInvNumber = 0;
    bool setAmount = false;
    int amountParameterID = -1;
    int amount = 1;
    bool setPlayer = false;
    int playerID = -1;
    bool addToFront = false;
    bool removeLast = false;

    ActionInventorySet();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeInvID_ = 0;
    int runtimeReplaceID_ = 0;
    int runtimeAmount_ = 1;
};

}  // namespace Tavo
