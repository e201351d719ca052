#pragma once
// The settings and hub calls that the inventory's files share.

#include "tavo/kernel/EventTypes.h"

namespace Tavo {

class InvItem;
class InventoryManager;
class SettingsManager;

// The settings' canReorderItems (false without settings).
bool ItemsCanBeReordered();
// OnChangeInventory through the scene's event hub (nothing without one or without an item).
void RaiseInventoryChange(InvItem* item, InventoryEventType type, int amount);
// OnUseInventory through the scene's event hub.
void RaiseInventoryUse(InvItem* item, int iconID, InvItem* combineItem);

}  // namespace Tavo
