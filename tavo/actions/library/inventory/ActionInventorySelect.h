#pragma once
// ActionInventorySelect ("Inventory: Select"): selects an item (adding one unit first with
// giveToPlayer), when items can be selected, or deselects. An item that is not carried is
// reported ("Want to select inventory item ... but player is not carrying it.") and the list goes
// on.
//
//     {"type": "ActionInventorySelect", "selectType": "SelectItem", "invID": 3}
//
// ActionInventoryCrafting ("Inventory: Crafting"): returns every crafting ingredient to the
// inventory (ClearRecipe), or makes the result of the recipe the crafting slots match
// (CreateRecipe; OnCraftingSucceed is raised).

#include "tavo/actions/Action.h"
#include "tavo/actions/library/inventory/InventoryActionEnums.h"
#include "tavo/inventory/RuntimeInventory.h"

namespace Tavo {

class ActionInventorySelect final : public Action {
public:
    InventorySelectType selectType = InventorySelectType::SelectItem;
    SelectItemMode selectItemMode = SelectItemMode::Use;
    bool giveToPlayer = false;
    int parameterID = -1;
    int invID = 0;
    int invNumber = 0;

    ActionInventorySelect();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    int runtimeInvID_ = 0;
};

class ActionInventoryCrafting final : public Action {
public:
    CraftingMethod craftingMethod = CraftingMethod::ClearRecipe;

    ActionInventoryCrafting();

    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
