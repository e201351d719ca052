#pragma once
// What an inventory box reads from the runtime inventory and hands its clicks to. The inventory
// subsystem implements it on its runtime service (RuntimeInventory); until it does, inventory
// boxes show no items and a click only raises the element click.

#include <string>
#include <vector>

#include "tavo/kernel/services/InteractionServices.h"

namespace Tavo {

class Menu;
class MenuInventoryBox;

// One shown item.
struct MenuInventoryEntry {
    int itemID = -1;
    std::string label;
    int count = 1;
};

class IMenuInventorySource {
public:
    virtual ~IMenuInventorySource() = default;
    // The items the player carries, in display order; with limitToCategory only those whose
    // category is one of categoryIDs.
    virtual std::vector<MenuInventoryEntry> GetMenuItems(bool limitToCategory,
                                                         const std::vector<int>& categoryIDs) const = 0;
    // The item a slot shows was clicked (lastClickedItem).
    virtual void SetLastClickedItem(int itemID) = 0;
    // Selects, uses or combines the item of the slot.
    virtual void ProcessInventoryBoxClick(Menu& menu, MenuInventoryBox& box, int slot, MouseState mouseState) = 0;
};

}  // namespace Tavo
