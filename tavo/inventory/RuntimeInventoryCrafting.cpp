// Crafting: moving items between the carried list and the crafting slots, matching recipes and
// making their results.
#include <algorithm>

#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/InventoryMenus.h"
#include "tavo/inventory/InventoryRules.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

namespace {

// A linear search by recipeSlot rather than by position, since an item's place in the list says
// nothing about its slot. Gives nullptr for a free slot.
std::shared_ptr<InvItem> CraftingInSlot(const ItemSlots& crafting, int slot) {
    auto found = std::find_if(crafting.begin(), crafting.end(),
                              [slot](const auto& item) { return item && item->recipeSlot == slot; });
    return found != crafting.end() ? *found : nullptr;
}

}  // namespace

// Moves one unit when the item allows single selection, otherwise the whole stack. The target slot
// either merges with the same item or is emptied first, so a slot holds one kind of item.
void RuntimeInventory::TransferLocalToCrafting(const std::shared_ptr<InvItem>& item, int slot) {
    auto carried = std::find(localItems.begin(), localItems.end(), item);
    // The null test matters although the search ran first: a null item would match an empty slot
    // of the carried list.
    if (!item || carried == localItems.end())
        return;
    const bool single = item->CanSelectSingle();
    std::shared_ptr<InvItem> there = CraftingInSlot(craftingItems, slot);
    if (there && there->id == item->id && item->canCarryMultiple) {
        if (single) {
            there->count += 1;
            item->count -= 1;
        } else {
            there->count += item->count;
            carried->reset();
            CompactSlots(localItems, ItemsCanBeReordered());
        }
        SetNull();
        return;
    }
    // A different item, or one that cannot stack, goes back to the carried list in full; without
    // forceAll a remainder could stay and share the slot with the new item.
    if (there)
        TransferCraftingToLocal(slot, false, true);
    // The transfer above may have added to the list, which can invalidate the earlier iterator, so
    // the item is looked up again.
    carried = std::find(localItems.begin(), localItems.end(), item);
    if (carried == localItems.end())
        return;
    // A separate instance is placed, so the slot number and count set here do not touch the
    // carried one, which may keep the rest of its stack.
    auto placed = std::make_shared<InvItem>(InvItem::CopyOf(*item));
    placed->recipeSlot = slot;
    if (single) {
        placed->count = 1;
        item->count -= 1;
    } else {
        carried->reset();
        CompactSlots(localItems, ItemsCanBeReordered());
    }
    craftingItems.push_back(placed);
    SetNull();
}

void RuntimeInventory::TransferCraftingToLocal(int recipeSlot, bool selectAfter, bool forceAll) {
    std::shared_ptr<InvItem> there = CraftingInSlot(craftingItems, recipeSlot);
    if (!there)
        return;
    // With a stack of 5, single selection returns 1 and leaves 4; forceAll returns all 5 and frees
    // the slot.
    const int amount = there->CanSelectSingle() && !forceAll ? 1 : there->count;
    there->count -= amount;
    if (there->count <= 0)
        craftingItems.erase(std::find(craftingItems.begin(), craftingItems.end(), there));
    // The item is added back by ID, not as this instance. The local pointer keeps it readable
    // after the erase.
    Add(there->id, amount, selectAfter);
}

const Recipe* RuntimeInventory::CalculateRecipe() const {
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    if (!catalogue)
        return nullptr;
    auto craftedCount = [this](int id) {
        int total = 0;
        for (const auto& item : craftingItems) {
            if (item && item->id == id)
                total += item->count;
        }
        return total;
    };
    // Catalogue order decides when several recipes fit. The returned pointer refers into this
    // list, so it holds only while the list is unchanged.
    for (const Recipe& recipe : catalogue->recipes) {
        // Without ingredients both checks below could pass on empty crafting slots.
        if (recipe.ingredients.empty())
            continue;
        // One foreign item rules the recipe out. Entries are read without a null test, relying on
        // the rule that this list has no empty ones.
        const bool everyItemIsAnIngredient =
            std::all_of(craftingItems.begin(), craftingItems.end(), [&recipe](const auto& item) {
                return std::any_of(
                    recipe.ingredients.begin(), recipe.ingredients.end(),
                    [&item](const Ingredient& ingredient) { return ingredient.itemID == item->id; });
            });
        if (!everyItemIsAnIngredient)
            continue;
        const bool everyIngredientIsThere = std::all_of(
            recipe.ingredients.begin(), recipe.ingredients.end(), [&](const Ingredient& ingredient) {
                if (recipe.useSpecificSlots) {
                    // Ingredient slots count from 1 and recipeSlot from 0, so slotNumber 3 looks
                    // in slot 2.
                    auto inSlot = CraftingInSlot(craftingItems, ingredient.slotNumber - 1);
                    if (!inSlot || inSlot->id != ingredient.itemID)
                        return false;
                } else if (!GetCraftingItem(ingredient.itemID)) {
                    return false;
                }
                // The amount is a minimum, summed over the slots: 2 and 1 placed satisfy an amount
                // of 3. It is ignored for items that cannot be carried multiply.
                return !catalogue->CanCarryMultiple(ingredient.itemID) ||
                       craftedCount(ingredient.itemID) >= ingredient.amount;
            });
        if (everyIngredientIsThere)
            return &recipe;
    }
    return nullptr;
}

// Does not test the recipe again; the caller passes one that matches. Surplus units stay in their
// slots.
void RuntimeInventory::PerformCrafting(const Recipe& recipe, bool selectAfter) {
    for (const Ingredient& ingredient : recipe.ingredients) {
        int amount = ingredient.amount;
        for (auto it = craftingItems.begin(); it != craftingItems.end() && amount > 0;) {
            InvItem& item = **it;
            if (item.id != ingredient.itemID) {
                ++it;
                continue;
            }
            if (!item.canCarryMultiple) {
                it = craftingItems.erase(it);
                amount = 0;
                continue;
            }
            // An amount of 3 against stacks of 2 and 2 empties and erases the first, then takes 1
            // from the second, leaving 1.
            const int taken = std::min(amount, item.count);
            item.count -= taken;
            amount -= taken;
            it = item.count <= 0 ? craftingItems.erase(it) : it + 1;
        }
    }
    Add(recipe.resultID, 1, selectAfter);
}

void RuntimeInventory::RemoveRecipes() {
    // The loop runs over a copy and the slots are cleared first, so event listeners called during
    // Add cannot disturb the iteration.
    const ItemSlots placed = craftingItems;
    craftingItems.clear();
    for (const auto& item : placed) {
        if (item)
            Add(item->id, item->count);
    }
    RecalculateMenusThatAreOn();
}

}  // namespace Tavo
