/*
 * Looks up shared inventory objects through KickStarter on each call, keeping no copy, so callers
 * must handle a null result.
 */
#include "tavo/actions/library/inventory/InventoryActionTargets.h"

#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/objectives/PlayerSwitchingRules.h"

namespace Tavo {

RuntimeInventory* ActionInventory() {
    return KickStarter::runtimeInventory();
}

InventoryManager* ActionCatalogue() {
    return KickStarter::inventoryManager();
}

int InventoryTargetPlayer(bool setPlayer, int playerID) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Missing settings count as a shared inventory, so playerID 2 then yields -1 even with
    // setPlayer on.
    const bool separateLists = PlayerSwitchingAllowed() && settings && !settings->shareInventory;
    return separateLists && setPlayer ? playerID : -1;
}

bool CatalogueHasItem(int id) {
    const InventoryManager* catalogue = ActionCatalogue();
    // With no catalogue the answer is false for any ID.
    return catalogue && catalogue->GetItem(id);
}

}  // namespace Tavo
