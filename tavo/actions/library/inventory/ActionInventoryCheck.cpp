/*
 * Answers two questions about the player's inventory: how much is carried, and what is selected.
 * In both checks AssignValues resolves the parameters, then End validates the setup and passes the
 * result of CheckCondition to ProcessResult. An unknown item ID stops the list instead of taking
 * the false output, so a setup mistake is not mistaken for an item that is simply not carried.
 * Both checks read the inventory live and store no result.
 */
#include "tavo/actions/library/inventory/ActionInventoryCheck.h"

#include "tavo/actions/library/inventory/InventoryActionTargets.h"
#include "tavo/inventory/RuntimeInventory.h"

namespace Tavo {

namespace {

std::string MissingCheckedItemText(int id) {
    return "Cannot check the inventory for the item with ID=" + std::to_string(id) +
           ", because it cannot be found in the Inventory Manager.";
}

}  // namespace

ActionInventoryCheck::ActionInventoryCheck() {
    category = ActionCategory::Inventory;
    title = "Check";
    description = "Queries whether or not the player is carrying an item, or how many items are carried.";
}

void ActionInventoryCheck::AssignValues(ParameterList* parameters) {
    runtimeInvID_ = AssignInvItemID(parameters, parameterID, invID);
    runtimeIntValue_ = AssignInteger(parameters, intValueParameterID, intValue);
}

ActionEnd ActionInventoryCheck::End(const ActionSequence& actions) {
    // Only a specific item is looked up in the catalogue; the other check types do not use
    // runtimeInvID_.
    if (invCheckType == InvCheckType::CarryingSpecificItem && !CatalogueHasItem(runtimeInvID_)) {
        LogWarning(MissingCheckedItemText(runtimeInvID_));
        return GenerateStopActionEnd();
    }
    // A missing inventory stops the list too, because a count of 0 would be misleading and could
    // even satisfy a comparison such as EqualTo 0.
    if (!ActionInventory()) {
        LogWarning("Cannot check the inventory: there is no runtime inventory.");
        return GenerateStopActionEnd();
    }
    return ProcessResult(CheckCondition(), actions);
}

bool ActionInventoryCheck::CheckCondition() {
    const RuntimeInventory* inventory = ActionInventory();
    // End has already tested this, but CheckCondition is public and may be called without it.
    if (!inventory)
        return false;
    // The same player applies to all three counts below.
    const int player = InventoryTargetPlayer(setPlayer, playerID);
    int count = 0;
    if (invCheckType == InvCheckType::CarryingSpecificItem)
        count = inventory->GetCount(runtimeInvID_, player);
    else if (checkNumberInCategory)
        count = inventory->GetNumberOfItemsCarriedInCategory(categoryIDToCheck, player, false);
    else
        count = inventory->GetNumberOfItemsCarried(player, false);
    // doCount matters only for a specific item; the other check types always compare. With the
    // default EqualTo 1, carrying 3 fails once doCount is on but passes with it off.
    if (invCheckType == InvCheckType::CarryingSpecificItem && !doCount)
        return count > 0;
    return CompareInts(count, intCondition, runtimeIntValue_);
}

void ActionInventoryCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("parameterID", parameterID);
    v.Field("invID", invID);
    v.Field("invNumber", invNumber);
    v.Field("invCheckType", invCheckType);
    v.Field("checkNumberInCategory", checkNumberInCategory);
    v.Field("categoryIDToCheck", categoryIDToCheck);
    v.Field("doCount", doCount);
    v.Field("intValueParameterID", intValueParameterID);
    v.Field("intValue", intValue);
    v.Field("intCondition", intCondition);
    v.Field("setPlayer", setPlayer);
    v.Field("playerID", playerID);
}

ActionInventoryCheckSelected::ActionInventoryCheckSelected() {
    category = ActionCategory::Inventory;
    title = "Check selected";
    description = "Queries whether or not the chosen item, or no item, is currently selected.";
}

void ActionInventoryCheckSelected::AssignValues(ParameterList* parameters) {
    runtimeInvID_ = AssignInvItemID(parameters, parameterID, invID);
}

ActionEnd ActionInventoryCheckSelected::End(const ActionSequence& actions) {
    // The ID is checked only when it will be compared. Category checks and both ways of asking for
    // no selection skip this, so a stale invID cannot stop them.
    if (selectedCheckMethod == SelectedCheckMethod::SpecificItem && !checkNothing &&
        !CatalogueHasItem(runtimeInvID_)) {
        LogWarning(MissingCheckedItemText(runtimeInvID_));
        return GenerateStopActionEnd();
    }
    // Without an inventory CheckCondition gives false, so this check takes its false output where
    // ActionInventoryCheck stops the list.
    return ProcessResult(CheckCondition(), actions);
}

bool ActionInventoryCheckSelected::CheckCondition() {
    const RuntimeInventory* inventory = ActionInventory();
    if (!inventory)
        return false;
    // checkNothing overrides selectedCheckMethod: with it set, the method, item and category are
    // ignored.
    if (checkNothing || selectedCheckMethod == SelectedCheckMethod::NoneSelected)
        return !inventory->SelectedItem();
    // The last selected item is only a fallback: with item 4 selected and item 7 selected before
    // it, a check for 7 fails even with includeLast on.
    const std::shared_ptr<InvItem> item = inventory->SelectedItem()
                                              ? inventory->SelectedItem()
                                              : (includeLast ? inventory->LastSelectedItem() : nullptr);
    if (!item)
        return false;
    // Any item of the category passes here, and runtimeInvID_ plays no part.
    if (selectedCheckMethod == SelectedCheckMethod::InSpecificCategory)
        return item->binID == binID;
    return item->id == runtimeInvID_;
}

void ActionInventoryCheckSelected::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("parameterID", parameterID);
    v.Field("invID", invID);
    v.Field("binID", binID);
    v.Field("checkNothing", checkNothing);
    v.Field("includeLast", includeLast);
    v.Field("selectedCheckMethod", selectedCheckMethod);
}

}  // namespace Tavo
