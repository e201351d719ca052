#include "tavo/menus/MenuSystem.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"

namespace Tavo {

void MenuSystem::OnMenuEnable(Menu& menu) {
    if (menu.title != "Pause")
        return;
    MenuElement* saveButton = menu.GetElementWithName("SaveButton");
    const PlayerMenus* menus = KickStarter::playerMenus();
    if (!saveButton || !menus)
        return;
    saveButton->SetVisible(!menus->IsSavingLocked(nullptr, false));
    menu.Recalculate();
}

}  // namespace Tavo
