#pragma once
// Container: a scene object's own collection of items, outside the player's inventory. Content:
//     {"type": "Container", "limitToCategory": true, "categoryIDs": [0], "maxSlots": 4,
//      "items": [{"linkedID": 2, "count": 1}]}
//
// With the settings' canReorderItems an entry that empties keeps its place as an empty entry
// (linkedID -1) and a new one fills the first empty entry; otherwise entries are taken out and
// appended. A container with maxSlots above 0 never holds more entries than that: an item that
// would need another entry is refused. Items outside the allowed categories are refused too.
// Events and Actions refer to a container through Engine::Handle<Container>, and to entries by
// their id, so nothing keeps an entry that has gone.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

class InvItem;

class ContainerItem {
public:
    int linkedID = -1;  // the item ID; below 0 an empty entry
    int count = 0;
    int id = 0;  // unique within the container

    bool IsEmpty() const { return linkedID < 0; }
    void VisitFields(Engine::FieldVisitor& visitor);
};

class Container final : public Engine::Component {
public:
    std::vector<ContainerItem> items;
    bool limitToCategory = false;
    std::vector<int> categoryIDs;
    int maxSlots = 0;  // 0: unlimited

    // Adds `amount` of a catalogue item (a counted item held already gains it). False when the item
    // is unknown, outside the categories, or the container is full.
    bool Add(int id, int amount);
    bool Add(const ContainerItem& entry);
    // Places an item at `index` (count <= 0: the item's count): merges into a counted entry of the
    // same item there, fills an empty entry there (canReorderItems), inserts otherwise, and beyond the
    // end pads with empty entries (canReorderItems) before appending. False when refused.
    bool InsertAt(const InvItem& item, int index, int count);
    // The entry with that entry id: a negative amount empties it, otherwise it loses `amount` and
    // goes at 0.
    void RemoveEntry(int entryID, int amount);
    // The first entry of item `id` (or every one) loses `amount`.
    void Remove(int id, int amount, bool removeAllInstances);
    void RemoveAll();
    // The count of the first entry of that item; 0 when none.
    int GetCount(int id) const;
    // The entry ids of the entries holding that item.
    std::vector<int> GetItemsWithInvID(int id) const;
    // The entry with that entry id; nullptr when none (valid until the container next changes).
    ContainerItem* GetEntry(int entryID);
    // The sum of the counts of the non-empty entries.
    int Count() const;
    int FilledSlots() const;
    // Makes this the open container (RuntimeInventory::SetActiveContainer) and recalculates the
    // menus that are on.
    void Interact();

    // Drops entries of disallowed categories, splits separate-slot entries into units of count 1
    // and cuts the list to maxSlots.
    void Awake() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    bool AllowsItem(int id) const;
    bool HasRoomForEntry() const;
    int NewEntryID() const;
    // Empties or takes out the entry at index, as canReorderItems says.
    void ClearEntryAt(std::size_t index);
};

}  // namespace Tavo
