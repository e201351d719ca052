/*
 * Changes what a player carries by adding, removing or replacing items in a single call.
 * AssignValues first turns parameters into runtime IDs and an amount, and Run then picks the
 * target player and branches on invAction. Where a selected item is about to be removed or
 * replaced, the selection is cleared first, so it does not outlast the item.
 */
#include "tavo/actions/library/inventory/ActionInventorySet.h"

#include "tavo/actions/library/inventory/InventoryActionTargets.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/objectives/PlayerSwitchingRules.h"

namespace Tavo {

ActionInventorySet::ActionInventorySet() {
    category = ActionCategory::Inventory;
    title = "Add or remove";
    description =
        "Adds or removes an item from the Player's inventory. Items are defined in the Inventory Manager.";
}

void ActionInventorySet::AssignValues(ParameterList* parameters) {
    runtimeInvID_ = AssignInvItemID(parameters, parameterID, invID);
    runtimeReplaceID_ = AssignInvItemID(parameters, replaceParameterID, invIDReplace);
    // With setAmount off the amount field is ignored: amount 5 still gives 1.
    runtimeAmount_ = setAmount ? AssignInteger(parameters, amountParameterID, amount) : 1;
}

float ActionInventorySet::Run() {
    RuntimeInventory* inventory = ActionInventory();
    if (!inventory) {
        LogWarning("Cannot change the inventory: there is no runtime inventory.");
        return 0.0f;
    }
    // A result of -1 stands for the current player.
    const int target = InventoryTargetPlayer(setPlayer, playerID);
    const auto selectedIs = [inventory](int id) {
        return inventory->SelectedItem() && inventory->SelectedItem()->id == id;
    };
    switch (invAction) {
        case InvAction::Add:
            inventory->Add(runtimeInvID_, runtimeAmount_, false, target, addToFront);
            break;
        case InvAction::Remove:
            if (removeLast) {
                // The item is fetched before SetNull, and the shared pointer keeps it alive so
                // that its ID can still be read. This branch ignores the resolved ID, the amount
                // and the target player.
                const std::shared_ptr<InvItem> last = inventory->LastSelectedItem();
                inventory->SetNull();
                if (last)
                    inventory->Remove(last->id);
                break;
            }
            // The selection is cleared even when only part of the stock goes, for example 2 units
            // out of 5.
            if (selectedIs(runtimeInvID_))
                inventory->SetNull();
            // setAmount is passed along because runtimeAmount_ is 1 when no amount was chosen,
            // which would otherwise look like a request to remove one unit.
            if (IsOtherPlayer(target))
                inventory->RemoveFromOtherPlayer(runtimeInvID_, runtimeAmount_, setAmount, target);
            else if (setAmount)
                inventory->Remove(runtimeInvID_, runtimeAmount_);
            else
                inventory->Remove(runtimeInvID_);
            break;
        case InvAction::Replace:
            if (selectedIs(runtimeReplaceID_))
                inventory->SetNull();
            // The incoming item comes first and the outgoing one second: invID 3 with invIDReplace
            // 7 puts item 3 in place of item 7. The target player is not used here.
            inventory->Replace(runtimeInvID_, runtimeReplaceID_, runtimeAmount_);
            break;
    }
    return 0.0f;
}

void ActionInventorySet::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("invAction", invAction);
    v.Field("parameterID", parameterID);
    v.Field("invID", invID);
    v.Field("replaceParameterID", replaceParameterID);
    v.Field("invIDReplace", invIDReplace);
    v.Field("invNumber", invNumber);
    v.Field("replaceInvNumber", replaceInvNumber);
    v.Field("setAmount", setAmount);
    v.Field("amountParameterID", amountParameterID);
    v.Field("amount", amount);
    v.Field("setPlayer", setPlayer);
    v.Field("playerID", playerID);
    v.Field("addToFront", addToFront);
    v.Field("removeLast", removeLast);
}

}  // namespace Tavo
