#include "tavo/inventory/InventoryMenus.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/MenuServices.h"

namespace Tavo {

void RecalculateMenusThatAreOn() {
    auto* menus = KickStarter::playerMenus<IPlayerMenus>();
    if (!menus)
        return;
    for (IMenu* menu : menus->GetMenus(true)) {
        if (menu && menu->IsOn())
            menu->Recalculate();
    }
}

bool IsMenuOn(const std::string& menuTitle) {
    auto* menus = KickStarter::playerMenus<IPlayerMenus>();
    const IMenu* menu = menus ? menus->GetMenuWithName(menuTitle) : nullptr;
    // A menu still fading in is on for the waits that ask this.
    return menu && menu->IsTurnedOn();
}

}  // namespace Tavo
