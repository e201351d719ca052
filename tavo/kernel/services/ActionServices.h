#pragma once
// What the kernel calls on the action-list subsystem (tavo/actions).

namespace Tavo {

class Action;

// ActionListManager: the registry of running scene lists.
class IActionListManager {
public:
    virtual ~IActionListManager() = default;
    // A running list blocks gameplay.
    virtual bool IsGameplayBlocked() const = 0;
    // A running list that does not contain actionToIgnore blocks gameplay (nullptr: any list
    // counts); with showSaveDebug the first one is named in a warning that saving is not possible.
    virtual bool IsGameplayBlocked(const Action* actionToIgnore, bool showSaveDebug) const = 0;
    // A running list blocks gameplay and unfreezes pause menus.
    virtual bool IsGameplayBlockedAndUnfrozen() const = 0;
};

// A scene action list or an action-list asset, as far as the kernel starts one: Interact() runs it
// from its first Action, with no conversation to return to, not skipping, added to the skip queue.
class IInteractableList {
public:
    virtual ~IInteractableList() = default;
    virtual void Interact() = 0;
};

// A registered trigger (Tavo_Trigger).
class ITrigger {
public:
    virtual ~ITrigger() = default;
    virtual void _Update() = 0;
};

}  // namespace Tavo
