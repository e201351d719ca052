#include "tavo/menus/MenuSystem.h"

#include "tavo/kernel/SavingLock.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

void MenuSystem::OnMenuEnable(Menu& menu) {
    // The pause menu and the menus shown with it ("PauseFiles" and the like) carry the save button.
    if (menu.title.rfind("Pause", 0) != 0)
        return;
    MenuElement* saveButton = menu.GetElementWithName("SaveButton");
    if (!saveButton)
        return;
    saveButton->SetVisible(!IsSavingLocked(nullptr, false));
    menu.Recalculate();
}

}  // namespace Tavo
