#pragma once
// ActionSystemLock ("Engine: Manage systems"): switches framework systems on or off, and can change
// the movement method for the rest of the session. Each lock field is Enabled (on), Disabled (off)
// or NoChange. In this order: the movement method (with its cursor lock), the nine switches of the
// main loop, the manual save lock (Disabled locks saving), and, unless the game is played by touch,
// whether keys may drive menus during gameplay. Instant.
//
//     {"type": "ActionSystemLock", "inputLock": "Disabled", "saveLock": "Disabled"}

#include "tavo/actions/Action.h"
#include "tavo/actions/library/engine/LockType.h"
#include "tavo/kernel/SettingsEnums.h"

namespace Tavo {

class ActionSystemLock final : public Action {
public:
    bool changeMovementMethod = false;
    MovementMethod newMovementMethod = MovementMethod::PointAndClick;
    LockType cursorLock = LockType::NoChange;
    LockType inputLock = LockType::NoChange;
    LockType interactionLock = LockType::NoChange;
    LockType draggableLock = LockType::NoChange;
    LockType menuLock = LockType::NoChange;
    LockType movementLock = LockType::NoChange;
    LockType cameraLock = LockType::NoChange;
    LockType triggerLock = LockType::NoChange;
    LockType playerLock = LockType::NoChange;
    LockType saveLock = LockType::NoChange;
    LockType keyboardGameplayMenusLock = LockType::NoChange;

    ActionSystemLock();

    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void ChangeMovementMethod() const;
    void SetStateHandlerSwitches() const;
};

}  // namespace Tavo
