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
// "elementToChange", "doFade" (false); for journals "journalText", "lineID" (-1: the page is not
// saved, with a warning), "onlyAddNewJournal" (false), "journalPageIndex" (-1: at the end when
// adding, the page shown when removing; else 0-based), "removeJournalPageMethod"
// (RemoveSinglePage 0, RemoveAllPages 1).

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

enum class RemoveJournalPageMethod : int { RemoveSinglePage = 0, RemoveAllPages = 1 };

class ActionMenuState final : public Action {
public:
    MenuChangeType changeType = MenuChangeType::TurnOnMenu;
    std::string menuToChange;
    std::string elementToChange;
    bool doFade = false;
    std::string journalText;
    bool onlyAddNewJournal = false;
    int lineID = -1;
    int journalPageIndex = -1;
    RemoveJournalPageMethod removeJournalPageMethod = RemoveJournalPageMethod::RemoveSinglePage;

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
template <>
struct EnumTraits<Tavo::RemoveJournalPageMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
