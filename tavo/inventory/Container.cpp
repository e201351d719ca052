/*
 * Keeps a container's contents as a list of entries, each holding an item id, a count and an entry
 * id of its own. Adding first tries to grow an existing stack and then takes a slot, subject to
 * the category and slot limits. When items can be reordered, a cleared entry stays as a gap with
 * linkedID -1, so the entries after it keep their positions, and later additions fill it. Changes
 * made during play end by recalculating the menus, while Awake tidies the list it starts with.
 */
#include "tavo/inventory/Container.h"

#include <algorithm>

#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/InventoryMenus.h"
#include "tavo/inventory/InventoryRules.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {

void ContainerItem::VisitFields(Engine::FieldVisitor& v) {
    v.Field("linkedID", linkedID);
    v.Field("count", count);
    v.Field("id", id);
}

// An item the catalogue does not know is refused even without a category limit.
bool Container::AllowsItem(int id) const {
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    const InvItem* item = catalogue ? catalogue->GetItem(id) : nullptr;
    if (!item)
        return false;
    return !limitToCategory ||
           std::find(categoryIDs.begin(), categoryIDs.end(), item->binID) != categoryIDs.end();
}

bool Container::HasRoomForEntry() const {
    if (maxSlots <= 0)
        return true;
    // A gap counts as room even when the list has reached maxSlots, because Add writes into it
    // instead of growing the list.
    if (ItemsCanBeReordered() &&
        std::any_of(items.begin(), items.end(), [](const auto& e) { return e.IsEmpty(); }))
        return true;
    return static_cast<int>(items.size()) < maxSlots;
}

// Gaps keep their entry ids, so these count as used too.
int Container::NewEntryID() const {
    std::vector<int> used;
    for (const ContainerItem& entry : items)
        used.push_back(entry.id);
    return LowestUnusedID(used);
}

bool Container::Add(int id, int amount) {
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    const InvItem* item = catalogue ? catalogue->GetItem(id) : nullptr;
    if (!item || amount < 1)
        return false;
    const bool counted = item->canCarryMultiple && !item->useSeparateSlots;
    // Growing a stack comes before the category and slot checks, so a full container still accepts
    // more of an item it already stacks.
    if (counted) {
        auto held =
            std::find_if(items.begin(), items.end(), [id](const auto& e) { return e.linkedID == id; });
        if (held != items.end()) {
            held->count += amount;
            RecalculateMenusThatAreOn();
            return true;
        }
    }
    if (!AllowsItem(id) || !HasRoomForEntry())
        return false;
    // An item that cannot be carried in multiples is stored with a count of 1, whatever the
    // amount.
    ContainerItem entry{id, item->canCarryMultiple ? amount : 1, NewEntryID()};
    auto gap = ItemsCanBeReordered()
                   ? std::find_if(items.begin(), items.end(), [](const auto& e) { return e.IsEmpty(); })
                   : items.end();
    if (gap != items.end())
        *gap = entry;
    else
        items.push_back(entry);
    RecalculateMenusThatAreOn();
    return true;
}

// Goes through the other overload, so the entry id of the source is not carried over; the item
// joins a stack or gets a new id.
bool Container::Add(const ContainerItem& entry) {
    return !entry.IsEmpty() && Add(entry.linkedID, entry.count);
}

bool Container::InsertAt(const InvItem& item, int index, int count) {
    if (!AllowsItem(item.id) || index < 0)
        return false;
    // A count of zero or less means the item's own count.
    if (count <= 0)
        count = item.count;
    const bool reorder = ItemsCanBeReordered();
    const auto at = static_cast<std::size_t>(index);
    if (at < items.size()) {
        ContainerItem& there = items[at];
        // The order matters: joining a stack and filling a gap need no new slot, so both are tried
        // before the slot limit is checked. The insert after them pushes the later entries back by
        // one.
        if (there.linkedID == item.id && item.canCarryMultiple && !item.useSeparateSlots) {
            there.count += count;
            RecalculateMenusThatAreOn();
            return true;
        }
        if (reorder && there.IsEmpty()) {
            there = ContainerItem{item.id, count, NewEntryID()};
            RecalculateMenusThatAreOn();
            return true;
        }
        if (maxSlots > 0 && static_cast<int>(items.size()) >= maxSlots)
            return false;
        items.insert(items.begin() + index, ContainerItem{item.id, count, NewEntryID()});
        RecalculateMenusThatAreOn();
        return true;
    }
    // With reordering, the item must land exactly at index: for 2 entries and index 4, 5 slots are
    // needed, two gaps are added and the item becomes the fifth entry, so a maxSlots of 4 refuses
    // it. Without reordering, it is appended as the third.
    const std::size_t needed = reorder ? at + 1 : items.size() + 1;
    if (maxSlots > 0 && needed > static_cast<std::size_t>(maxSlots))
        return false;
    while (reorder && items.size() < at)
        items.push_back(ContainerItem{-1, 0, NewEntryID()});
    items.push_back(ContainerItem{item.id, count, NewEntryID()});
    RecalculateMenusThatAreOn();
    return true;
}

// The last entry is erased even with reordering, since nothing after it has a position to keep.
// The index must be within the list.
void Container::ClearEntryAt(std::size_t index) {
    if (ItemsCanBeReordered() && index + 1 < items.size()) {
        items[index].linkedID = -1;
        items[index].count = 0;
    } else {
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// A negative amount removes the whole entry. From a count of 5, an amount of 2 leaves 3 and an
// amount of 7 clears the entry.
void Container::RemoveEntry(int entryID, int amount) {
    auto entry =
        std::find_if(items.begin(), items.end(), [entryID](const auto& e) { return e.id == entryID; });
    if (entry == items.end() || entry->IsEmpty())
        return;
    if (amount >= 0)
        entry->count -= amount;
    if (amount < 0 || entry->count <= 0)
        ClearEntryAt(static_cast<std::size_t>(entry - items.begin()));
    RecalculateMenusThatAreOn();
}

void Container::Remove(int id, int amount, bool removeAllInstances) {
    // Works on a copied list of entry ids, so erasing entries does not upset the loop. The amount
    // is taken from each entry: removing 2 from all instances with counts 3 and 1 leaves 1 in the
    // first and clears the second.
    for (int entryID : GetItemsWithInvID(id)) {
        RemoveEntry(entryID, amount);
        if (!removeAllInstances)
            break;
    }
}

void Container::RemoveAll() {
    items.clear();
    RecalculateMenusThatAreOn();
}

int Container::GetCount(int id) const {
    auto entry = std::find_if(items.begin(), items.end(), [id](const auto& e) { return e.linkedID == id; });
    return entry != items.end() ? entry->count : 0;
}

std::vector<int> Container::GetItemsWithInvID(int id) const {
    std::vector<int> entryIDs;
    for (const ContainerItem& entry : items) {
        // The test for a negative id keeps gaps out of the result, so Remove with -1 does nothing.
        if (entry.linkedID == id && id >= 0)
            entryIDs.push_back(entry.id);
    }
    return entryIDs;
}

// Returns null when no entry matches. The pointer leads into the list itself, so adding or
// removing entries can invalidate it.
ContainerItem* Container::GetEntry(int entryID) {
    auto entry =
        std::find_if(items.begin(), items.end(), [entryID](const auto& e) { return e.id == entryID; });
    return entry != items.end() ? &*entry : nullptr;
}

int Container::Count() const {
    int total = 0;
    for (const ContainerItem& entry : items) {
        if (!entry.IsEmpty())
            total += entry.count;
    }
    return total;
}

int Container::FilledSlots() const {
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const auto& e) { return !e.IsEmpty(); }));
}

void Container::Interact() {
    if (auto* inventory = KickStarter::runtimeInventory())
        inventory->SetActiveContainer(this);
    RecalculateMenusThatAreOn();
}

// Rebuilds the list in two passes: the first drops what is not allowed and splits stacks that need
// separate slots, the second settles the entry ids.
void Container::Awake() {
    const InventoryManager* catalogue = KickStarter::inventoryManager();
    const bool reorder = ItemsCanBeReordered();
    std::vector<ContainerItem> kept;
    std::vector<int> usedIDs;
    for (const ContainerItem& entry : items) {
        const InvItem* item = catalogue && !entry.IsEmpty() ? catalogue->GetItem(entry.linkedID) : nullptr;
        if (!entry.IsEmpty() && !AllowsItem(entry.linkedID)) {
            // With reordering, a refused item leaves a gap under its old id so that the entries
            // after it do not move up.
            if (reorder)
                kept.push_back(ContainerItem{-1, 0, entry.id});
            continue;
        }
        if (item && item->canCarryMultiple && item->useSeparateSlots && entry.count > 1) {
            // An entry with id 4 and count 3 becomes three entries of count 1 with ids 4, -1 and
            // -1; the second pass replaces the negative ones.
            for (int k = 0; k < entry.count; ++k)
                kept.push_back(ContainerItem{entry.linkedID, 1, k == 0 ? entry.id : -1});
            continue;
        }
        kept.push_back(entry);
    }
    // Cut after splitting, so the split units count towards the limit and entries are lost from
    // the end.
    if (maxSlots > 0 && static_cast<int>(kept.size()) > maxSlots)
        kept.resize(static_cast<std::size_t>(maxSlots));
    // Entry ids stay unique: split units and repeated ids take the lowest free ones.
    items.clear();
    for (ContainerItem entry : kept) {
        // The first entry to hold an id keeps it: ids 0, 0, 1 become 0, 1, 2, because the repeated
        // 0 takes 1 before the third entry is reached.
        if (entry.id < 0 || std::find(usedIDs.begin(), usedIDs.end(), entry.id) != usedIDs.end())
            entry.id = LowestUnusedID(usedIDs);
        usedIDs.push_back(entry.id);
        items.push_back(entry);
    }
}

void Container::VisitFields(Engine::FieldVisitor& v) {
    v.Field("items", items);
    v.Field("limitToCategory", limitToCategory);
    v.Field("categoryIDs", categoryIDs);
    v.Field("maxSlots", maxSlots);
}

}  // namespace Tavo
