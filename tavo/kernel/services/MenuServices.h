#pragma once
// What the kernel calls on the menu subsystem (tavo/menus).

#include <string>
#include <vector>

#include "tavo/kernel/services/PersistentService.h"

namespace Tavo {

class Hotspot;

class IMenu {
public:
    virtual ~IMenu() = default;
    virtual void Recalculate() = 0;
    // The name the menu is found by.
    virtual const std::string& GetTitle() const = 0;
    // Turns the menu on / off, with its transition when doFade is set, else at once.
    virtual void TurnOn(bool doFade) = 0;
    virtual void TurnOff(bool doFade) = 0;
    // The menu is on: enabled, not locked and not fading in or out.
    virtual bool IsOn() const = 0;
    // The menu is turned on and staying: enabled and not locked, fully shown or fading in (not
    // fading out). What "wait while the menu is on" waits for, so a fade-in never ends the wait.
    virtual bool IsTurnedOn() const { return IsOn(); }
};

// The interaction menus of the menu system (PlayerMenus implements it): what the interaction
// system calls to offer a hotspot's or an item's interactions in the OnInteraction menus.
class IInteractionMenus {
public:
    virtual ~IInteractionMenus() = default;
    // Turns on the OnInteraction menus for the hotspot, showing the icons it has use interactions
    // for; nullptr does nothing.
    virtual void EnableInteractionMenus(Hotspot* hotspot) = 0;
    virtual void CloseInteractionMenus() = 0;
    // An OnInteraction menu is enabled.
    virtual bool IsInteractionMenuOn() const = 0;
    // With cycling interaction menus: the open menus' hotspot (or item) moves its current
    // interaction to the next (direction > 0) or previous enabled one, wrapping.
    virtual void CycleInteractions(int direction) = 0;
    // The pointer was over a visible menu that takes clicks when the menus last read input.
    virtual bool IsMouseOverMenu() const = 0;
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
    // Before a scene is left: every menu canvas hung under the scene's "_UI" object is detached to
    // the top level (keeping its world position), so it is not unloaded with the scene. The
    // default does nothing (menus whose canvases never hang under scene objects).
    virtual void ClearParents() {}
    // The real time of the last pause; 0 when the menus keep none.
    virtual double TimeOfLastPause() const { return 0.0; }
    // Every menu; with includeDuplicatesAndCustom also copies and menus registered by scripts.
    virtual std::vector<IMenu*> GetMenus(bool includeDuplicatesAndCustom) = 0;
    // The first menu titled menuName, the configured menus before copies and custom ones; nullptr
    // when there is none. The menus are owned by the menu system and live until it rebuilds them.
    virtual IMenu* GetMenuWithName(const std::string& menuName) {
        for (IMenu* menu : GetMenus(true)) {
            if (menu && menu->GetTitle() == menuName)
                return menu;
        }
        return nullptr;
    }
};

// The manual save lock of the menu system (PlayerMenus.lockSave): while it is set, saving is
// refused with "Cannot save at this time - saving has been manually locked.".
class IManualSaveLock {
public:
    virtual ~IManualSaveLock() = default;
    virtual void SetLockSave(bool state) = 0;
    virtual bool IsSaveManuallyLocked() const = 0;
};

}  // namespace Tavo
