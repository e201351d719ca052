#include "tavo/menus/MenuSystem.h"

#include "tavo/kernel/SavingLock.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

void MenuSystem::OnMenuEnable(Menu& menu) {
    if (menu.title != "Pause")
        return;
    MenuElement* saveButton = menu.GetElementWithName("SaveButton");
    if (!saveButton)
        return;
    saveButton->SetVisible(!IsSavingLocked(nullptr, false));
    menu.Recalculate();
}

}  // namespace Tavo
