/*
 * Carries out two instant inventory steps: changing the selected item, and clearing or evaluating
 * the crafting slots. Both Run methods return zero on every path, so neither holds up the action
 * list. Selection uses the ID resolved by AssignValues, which therefore has to run first, while
 * crafting works from the inventory's current ingredients.
 */
#include "tavo/actions/library/inventory/ActionInventorySelect.h"

#include "tavo/actions/library/inventory/InventoryActionTargets.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

ActionInventorySelect::ActionInventorySelect() {
    category = ActionCategory::Inventory;
    title = "Select";
    description = "Selects a chosen inventory item, as though the player clicked on it in the inventory.";
}

void ActionInventorySelect::AssignValues(ParameterList* parameters) {
    runtimeInvID_ = AssignInvItemID(parameters, parameterID, invID);
}

float ActionInventorySelect::Run() {
    RuntimeInventory* inventory = ActionInventory();
    if (!inventory)
        return 0.0f;
    // Deselecting comes before the settings check, so it works even while selecting items is
    // barred.
    if (selectType == InventorySelectType::DeselectActive) {
        inventory->SetNull();
        return 0.0f;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    // This also guards the gift below: when selection is barred, giveToPlayer adds nothing.
    if (!settings || !settings->CanSelectItems(true))
        return 0.0f;
    // The unit is added before selecting, because an item that is not carried cannot be selected.
    // There is no count check, so an item already held is added again.
    if (giveToPlayer)
        inventory->Add(runtimeInvID_, 1);
    inventory->SelectItemByID(runtimeInvID_, selectItemMode);
    return 0.0f;
}

void ActionInventorySelect::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("selectType", selectType);
    v.Field("selectItemMode", selectItemMode);
    v.Field("giveToPlayer", giveToPlayer);
    v.Field("parameterID", parameterID);
    v.Field("invID", invID);
    v.Field("invNumber", invNumber);
}

ActionInventoryCrafting::ActionInventoryCrafting() {
    category = ActionCategory::Inventory;
    title = "Crafting";
    description =
        "Either clears the current arrangement of crafting ingredients, or evaluates them to create an "
        "appropriate result.";
}

float ActionInventoryCrafting::Run() {
    RuntimeInventory* inventory = ActionInventory();
    if (!inventory)
        return 0.0f;
    if (craftingMethod == CraftingMethod::ClearRecipe) {
        inventory->RemoveRecipes();
        return 0.0f;
    }
    const Recipe* recipe = inventory->CalculateRecipe();
    // Without a matching recipe nothing is crafted and no event is raised.
    if (!recipe)
        return 0.0f;
    // The recipe is still read after this call, so crafting must leave the Recipe object alive.
    inventory->PerformCrafting(*recipe, recipe->onCreateRecipe == OnCreateRecipe::SelectItem);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnCraftingSucceed(const_cast<Recipe*>(recipe));
    // The recipe's own action list starts last, once the result exists and the event's listeners
    // have been told.
    if (recipe->onCreateRecipe == OnCreateRecipe::RunActionList && recipe->invActionList)
        recipe->invActionList->Interact();
    return 0.0f;
}

void ActionInventoryCrafting::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("craftingMethod", craftingMethod);
}

}  // namespace Tavo
