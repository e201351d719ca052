#pragma once
// ActionMenuState ("Menu: Change state"): turns a menu on or off, locks or unlocks it, or hides or
// shows one of its elements. Turning on is for manually controlled menus only (Manual, OnInputKey,
// OnContainer, OnViewDocument); turning off also for OnInteraction menus. Locking with doFade fades
// the menu out first. With willWait, a started fade is waited for (fadeSpeed seconds).
//
//     {"type": "ActionMenuState", "changeType": "TurnOnMenu", "menuToChange": "Pause", "doFade": true}
//
// Fields: "changeType" (TurnOnMenu 0, TurnOffMenu 1, HideMenuElement 2, ShowMenuElement 3,
// LockMenu 4, UnlockMenu 5, AddJournalPage 6, RemoveJournalPage 7), "menuToChange",
// "elementToChange", "doFade" (false). The journal kinds warn that journals are not built yet.

#include <string>

#include "tavo/actions/Action.h"

namespace Tavo {

enum class MenuChangeType : int {
    TurnOnMenu = 0,
    TurnOffMenu = 1,
    HideMenuElement = 2,
    ShowMenuElement = 3,
    LockMenu = 4,
    UnlockMenu = 5,
    AddJournalPage = 6,
    RemoveJournalPage = 7
};

class ActionMenuState final : public Action {
public:
    MenuChangeType changeType = MenuChangeType::TurnOnMenu;
    std::string menuToChange;
    std::string elementToChange;
    bool doFade = false;

    ActionMenuState();

    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    // Does the change; returns the seconds of fade it started (0: none).
    float Apply(bool allowFade);
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MenuChangeType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
