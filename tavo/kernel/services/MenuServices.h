#pragma once
// What the kernel calls on the menu subsystem (tavo/menus).

#include <vector>

#include "tavo/kernel/services/PersistentService.h"

namespace Tavo {

class IMenu {
public:
    virtual ~IMenu() = default;
    virtual void Recalculate() = 0;
};

// PlayerMenus: the runtime menu system (game-wide).
class IPlayerMenus : public IPersistentService {
public:
    virtual void UpdateLoadingMenus() = 0;
    virtual void CheckForInput() = 0;
    virtual void UpdateAllMenus() = 0;
    virtual void DrawMenus() = 0;
    virtual void DrawLoadingMenus() = 0;
    // A pause menu is on (excludingMenu is left out of the test; nullptr for none).
    virtual bool ArePauseMenusOn(const IMenu* excludingMenu) const = 0;
    // Stamps timeOfLastPause with the current real time.
    virtual void StampTimeOfLastPause() = 0;
    // The real time of the last pause; 0 when the menus keep none.
    virtual double TimeOfLastPause() const { return 0.0; }
    // Every menu; with includeDuplicatesAndCustom also copies and menus registered by scripts.
    virtual std::vector<IMenu*> GetMenus(bool includeDuplicatesAndCustom) = 0;
};

}  // namespace Tavo
