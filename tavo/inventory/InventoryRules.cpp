/*
 * Bridges from the inventory code to the objects KickStarter hands out: each call fetches the
 * settings or the event hub afresh and tests the pointer, so callers need not check that either
 * exists.
 */
#include "tavo/inventory/InventoryRules.h"

#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

bool ItemsCanBeReordered() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->canReorderItems;
}

void RaiseInventoryChange(InvItem* item, InventoryEventType type, int amount) {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnChangeInventory(item, type, amount);
}

void RaiseInventoryUse(InvItem* item, int iconID, InvItem* combineItem) {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnUseInventory(item, iconID, combineItem);
}

}  // namespace Tavo
