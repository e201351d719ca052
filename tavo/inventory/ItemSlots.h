#pragma once
// A list of carried item slots (the player's list, or another player's list read from its saved
// text) and the list steps of adding and removing. An empty slot is a null entry.
//
// Compaction follows every change: without canReorderItems every empty slot goes; with it the gaps
// stay (a new item fills the first one) and only the empty slots at the end go.

#include <functional>
#include <memory>
#include <vector>

#include "tavo/inventory/InvItem.h"

namespace Tavo {

class InventoryManager;

using ItemSlots = std::vector<std::shared_ptr<InvItem>>;

void CompactSlots(ItemSlots& slots, bool canReorderItems);
// The first instance with that ID; nullptr when none.
std::shared_ptr<InvItem> FirstWithID(const ItemSlots& slots, int id);
// The sum of the counts of the instances with that ID.
int CountOf(const ItemSlots& slots, int id);

struct AddToSlotsResult {
    std::shared_ptr<InvItem> instance;  // the instance added to or already held; nullptr when none
    bool changed = false;               // the list or a count changed
};

// Adds `amount` of item `id` (amount >= 1). An item held already gains the amount when it is
// counted in one slot and is otherwise left alone. A new instance goes to the front with
// addToFront, else (with canReorderItems) into the first empty slot, else to the end; separate-slot
// items take one slot of count 1 per unit. An item the catalogue lacks logs "Cannot add inventory
// with ID=<ID>, because it cannot be found in the Inventory Manager." and changes nothing.
AddToSlotsResult AddToSlots(ItemSlots& slots, const InventoryManager& catalogue, int id, int amount,
                            bool addToFront, bool canReorderItems);

// Removes `amount` of item `id` (nothing when amount < 1). `beforeEach` is called with each
// instance, and the amount still to remove, before that instance is changed. An item that cannot be
// carried multiply goes whole; separate-slot units go one by one; a counted item loses the amount
// with setAmount (its slot empties at 0) and goes whole without it.
void RemoveFromSlots(ItemSlots& slots, int id, int amount, bool setAmount, bool canReorderItems,
                     const std::function<void(InvItem&, int)>& beforeEach);

}  // namespace Tavo
