/*
 * Applies a group of system switches in one call and returns zero, so the list does not wait. Run
 * changes the movement method if asked, passes nine locks to the StateHandler, then sets the save
 * lock and the keyboard menu switch through their own services. Locks left at NoChange are
 * skipped, so separate actions can each alter one system without disturbing the rest. A missing
 * service loses only its own part, and the later parts still run.
 */
#include "tavo/actions/library/engine/ActionSystemLock.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/kernel/services/MenuServices.h"

namespace Tavo {

ActionSystemLock::ActionSystemLock() {
    category = ActionCategory::Engine;
    title = "Manage systems";
    description =
        "Switches framework systems (input, interaction, menus, movement, camera, triggers and more) "
        "on or off, locks saving, or changes the movement method.";
}

float ActionSystemLock::Run() {
    if (changeMovementMethod)
        ChangeMovementMethod();
    SetStateHandlerSwitches();

    if (saveLock != LockType::NoChange) {
        // The sense is reversed from the other switches: SetLockSave takes true to lock, so
        // Disabled passes true and Enabled passes false. ApplyLock would pass the opposite, which
        // is why NoChange is tested by hand above.
        if (auto* menus = KickStarter::playerMenus<IManualSaveLock>())
            menus->SetLockSave(saveLock == LockType::Disabled);
        else
            LogWarning("Cannot change the save lock: no PlayerMenus was found.");
    }

    const SettingsManager* settings = KickStarter::settingsManager();
    // Without settings the code cannot tell whether play is by touch, so the switch is left as it
    // is.
    if (keyboardGameplayMenusLock != LockType::NoChange && settings && !settings->IsTouch()) {
        if (auto* input = KickStarter::playerInput<IInputControl>())
            ApplyLock(keyboardGameplayMenusLock,
                      [input](bool on) { input->SetCanKeyboardControlMenusDuringGameplay(on); });
    }
    return 0.0f;
}

// The two halves are independent: the input service sets up its cursor lock for the new method,
// and the settings hold the method itself. If there is no input service, the settings still
// change.
void ActionSystemLock::ChangeMovementMethod() const {
    if (auto* input = KickStarter::playerInput<IInputControl>())
        input->InitialiseCursorLock(newMovementMethod);
    // The change lasts for the session only: the settings asset is not written back.
    if (SettingsManager* settings = KickStarter::settingsManager())
        settings->movementMethod = newMovementMethod;
    else
        LogWarning("Cannot change the movement method: no Settings Manager was found.");
}

void ActionSystemLock::SetStateHandlerSwitches() const {
    StateHandler* state = KickStarter::stateHandler();
    if (!state) {
        LogWarning("Cannot change the systems: no StateHandler was found.");
        return;
    }
    // ApplyLock calls the lambda at once, so the captured pointer is not kept. With inputLock
    // Disabled and menuLock NoChange, SetInputSystem(false) is called and SetMenuSystem is not.
    ApplyLock(cursorLock, [state](bool on) { state->SetCursorSystem(on); });
    ApplyLock(inputLock, [state](bool on) { state->SetInputSystem(on); });
    ApplyLock(interactionLock, [state](bool on) { state->SetInteractionSystem(on); });
    ApplyLock(draggableLock, [state](bool on) { state->SetDraggableSystem(on); });
    ApplyLock(menuLock, [state](bool on) { state->SetMenuSystem(on); });
    ApplyLock(movementLock, [state](bool on) { state->SetMovementSystem(on); });
    ApplyLock(cameraLock, [state](bool on) { state->SetCameraSystem(on); });
    ApplyLock(triggerLock, [state](bool on) { state->SetTriggerSystem(on); });
    ApplyLock(playerLock, [state](bool on) { state->SetPlayerSystem(on); });
}

void ActionSystemLock::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("changeMovementMethod", changeMovementMethod);
    v.Field("newMovementMethod", newMovementMethod);
    v.Field("cursorLock", cursorLock);
    v.Field("inputLock", inputLock);
    v.Field("interactionLock", interactionLock);
    v.Field("draggableLock", draggableLock);
    v.Field("menuLock", menuLock);
    v.Field("movementLock", movementLock);
    v.Field("cameraLock", cameraLock);
    v.Field("triggerLock", triggerLock);
    v.Field("playerLock", playerLock);
    v.Field("saveLock", saveLock);
    v.Field("keyboardGameplayMenusLock", keyboardGameplayMenusLock);
}

}  // namespace Tavo
