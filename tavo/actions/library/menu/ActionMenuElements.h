#pragma once
// The Actions that act on one element of a menu.
//
// ActionMenuSelect ("Menu: Select element"): selects, for keyboard and controller, the named
// element's slot, or with selectFirstVisible the first selectable control of the menu's canvas.
//     {"type": "ActionMenuSelect", "menuName": "Pause", "elementName": "Resume"}
//   Fields: "menuName", "elementName", "slotIndex" (0), "selectFirstVisible" (false).
//
// ActionMenuSetInputBox ("Menu: Set Input box text"): sets an input box's text, typed here or taken
// from a global variable; it passes the box's filters like typed text.
//     {"type": "ActionMenuSetInputBox", "menuName": "Pause", "elementName": "Name",
//      "setMenuInputBoxSource": "FromGlobalVariable", "varID": 2}
//   Fields: "menuName", "elementName", "setMenuInputBoxSource" (EnteredHere 0, FromGlobalVariable
//   1), "newLabel", "varID" (-1).
//
// ActionMenuJournal ("Menu: Set Journal page"): turns a journal to its first or last page, or to
// pageNumber (counted from 1, clamped to the pages there are).
//   Fields: "menuToChange", "elementToChange", "setJournalPage" (FirstPage 0, LastPage 1, SetHere
//   2), "pageNumber" (1).

#include <string>

#include "tavo/actions/Action.h"

namespace Tavo {

class ActionMenuSelect final : public Action {
public:
    std::string menuName;
    std::string elementName;
    int slotIndex = 0;
    bool selectFirstVisible = false;

    ActionMenuSelect();
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

enum class SetMenuInputBoxSource : int { EnteredHere = 0, FromGlobalVariable = 1 };

class ActionMenuSetInputBox final : public Action {
public:
    std::string menuName;
    std::string elementName;
    SetMenuInputBoxSource setMenuInputBoxSource = SetMenuInputBoxSource::EnteredHere;
    std::string newLabel;
    int varID = -1;

    ActionMenuSetInputBox();
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

enum class SetJournalPage : int { FirstPage = 0, LastPage = 1, SetHere = 2 };

class ActionMenuJournal final : public Action {
public:
    std::string menuToChange;
    std::string elementToChange;
    SetJournalPage setJournalPage = SetJournalPage::FirstPage;
    int pageNumber = 1;

    ActionMenuJournal();
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SetJournalPage> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SetMenuInputBoxSource> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
