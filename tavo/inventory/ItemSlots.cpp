/*
 * Works purely on the slot list it is given, so the same steps serve the live list and one decoded
 * from saved text. Adding looks for a held instance first and asks the catalogue for a new one
 * only when that cannot take the amount; removing repeats a search by ID. Neither touches menus,
 * events or the selection, which stay with the caller.
 */
#include "tavo/inventory/ItemSlots.h"

#include <algorithm>

#include "tavo/inventory/InventoryManager.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

void CompactSlots(ItemSlots& slots, bool canReorderItems) {
    if (!canReorderItems)
        slots.erase(std::remove(slots.begin(), slots.end(), nullptr), slots.end());
    // After the erase above nothing is left to trim, so this matters for reorderable lists: [A,
    // null, B, null] becomes [A, null, B].
    while (!slots.empty() && !slots.back())
        slots.pop_back();
}

std::shared_ptr<InvItem> FirstWithID(const ItemSlots& slots, int id) {
    auto found =
        std::find_if(slots.begin(), slots.end(), [id](const auto& item) { return item && item->id == id; });
    return found != slots.end() ? *found : nullptr;
}

int CountOf(const ItemSlots& slots, int id) {
    long long total = 0;
    for (const auto& item : slots) {
        if (item && item->id == id)
            total += item->count;
    }
    // The sum is kept in 64 bits and capped, so large stacks cannot wrap to a negative count.
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

AddToSlotsResult AddToSlots(ItemSlots& slots, const InventoryManager& catalogue, int id, int amount,
                            bool addToFront, bool canReorderItems) {
    CompactSlots(slots, canReorderItems);
    if (auto held = FirstWithID(slots, id)) {
        if (held->canCarryMultiple && !held->useSeparateSlots) {
            held->count = static_cast<int>(std::min<long long>(static_cast<long long>(held->count) + amount,
                                                               std::numeric_limits<int>::max()));
            return {held, true};
        }
        // The held instance is returned although nothing changed, which lets a caller still select
        // it.
        if (!held->canCarryMultiple)
            return {held, false};
    }
    std::shared_ptr<InvItem> instance = catalogue.MakeInstance(id);
    if (!instance) {
        TavoDebug::LogWarning("Cannot add inventory with ID=" + std::to_string(id) +
                              ", because it cannot be found in the Inventory Manager.");
        CompactSlots(slots, canReorderItems);
        return {};
    }
    instance->recipeSlot = -1;
    const bool separate = instance->canCarryMultiple && instance->useSeparateSlots;
    instance->count = instance->canCarryMultiple && !separate ? amount : 1;
    const int units = separate ? amount : 1;
    // Each unit of a separate-slot item is an instance of its own.
    auto unit = [&instance](int k) {
        // Unit 0 is the instance handed back to the caller; the later ones are copies of it.
        return k == 0 ? instance : std::make_shared<InvItem>(InvItem::CopyOf(*instance));
    };

    if (canReorderItems) {
        if (addToFront && !slots.empty() && slots.front()) {
            // Counting down leaves unit 0 at the very front. When the front slot is itself empty,
            // the gap search below finds it instead.
            for (int k = units - 1; k >= 0; --k)
                slots.insert(slots.begin(), unit(k));
            return {instance, true};
        }
        auto gap = std::find(slots.begin(), slots.end(), nullptr);
        if (gap != slots.end()) {
            *gap = instance;
            // Only unit 0 fills a gap: adding three units to [A, null, B] gives [A, u0, B, u1,
            // u2].
            for (int k = 1; k < units; ++k)
                slots.push_back(unit(k));
            return {instance, true};
        }
    }
    if (addToFront) {
        for (int k = units - 1; k >= 0; --k)
            slots.insert(slots.begin(), unit(k));
    } else {
        for (int k = 0; k < units; ++k)
            slots.push_back(unit(k));
    }
    return {instance, true};
}

void RemoveFromSlots(ItemSlots& slots, int id, int amount, bool setAmount, bool canReorderItems,
                     const std::function<void(InvItem&, int)>& beforeEach) {
    if (amount < 1)
        return;
    while (amount > 0) {
        // Searched anew on each pass, because CompactSlots may have erased entries and invalidated
        // the iterator.
        auto slot = std::find_if(slots.begin(), slots.end(),
                                 [id](const auto& item) { return item && item->id == id; });
        if (slot == slots.end())
            break;
        std::shared_ptr<InvItem> instance = *slot;
        if (beforeEach)
            beforeEach(*instance, amount);
        bool done = true;
        if (!instance->canCarryMultiple) {
            slot->reset();
        } else if (instance->useSeparateSlots) {
            // Removing 3 units takes three passes, and beforeEach sees 3, then 2, then 1.
            slot->reset();
            --amount;
            done = amount <= 0;
        } else if (setAmount) {
            // From a count of 5, removing 2 leaves 3, while removing 5 or more empties the slot.
            if (instance->count < 1 || instance->count - amount <= 0)
                slot->reset();
            else
                instance->count -= amount;
        } else {
            slot->reset();
        }
        CompactSlots(slots, canReorderItems);
        if (done)
            break;
    }
}

}  // namespace Tavo
