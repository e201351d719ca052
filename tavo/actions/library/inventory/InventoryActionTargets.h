#pragma once
// What the inventory and container Actions share: the runtime inventory, the catalogue and the
// player an Action addresses.

namespace Tavo {

class InventoryManager;
class RuntimeInventory;

RuntimeInventory* ActionInventory();
InventoryManager* ActionCatalogue();
// `playerID` when player switching is allowed, the inventory is not shared and setPlayer is on;
// otherwise -1 (the current player).
int InventoryTargetPlayer(bool setPlayer, int playerID);
// The catalogue has that item.
bool CatalogueHasItem(int id);

}  // namespace Tavo
