#pragma once
// PlayerMenus: the runtime menu system, a game-wide service on the persistent engine object.
// Menus arrive with the menu subsystem; until then there is no menu to update, draw or pause.

#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Time.h"
#include "tavo/kernel/services/MenuServices.h"

namespace Tavo {

class PlayerMenus final : public Engine::Component, public IPlayerMenus, public IManualSaveLock {
public:
    // Real time of the last pause, stamped when a pause is forced.
    double timeOfLastPause = 0.0;
    // Saving is locked by hand (the manage-systems Action); not saved.
    bool lockSave = false;

    void OnInitPersistentEngine() override {}
    void UpdateLoadingMenus() override {}
    void CheckForInput() override {}
    void UpdateAllMenus() override {}
    void DrawMenus() override {}
    void DrawLoadingMenus() override {}
    bool ArePauseMenusOn(const IMenu* excludingMenu) const override {
        (void)excludingMenu;
        return false;
    }
    void StampTimeOfLastPause() override { timeOfLastPause = Engine::Time::RealTime(); }
    std::vector<IMenu*> GetMenus(bool includeDuplicatesAndCustom) override {
        (void)includeDuplicatesAndCustom;
        return {};
    }
    void SetLockSave(bool state) override { lockSave = state; }
    bool IsSaveManuallyLocked() const override { return lockSave; }
};

}  // namespace Tavo
