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
// ActionMenuJournal ("Menu: Set Journal page"): turns a journal to a page. No journal element
// exists yet, so the named element is reported as not a journal.
//   Fields: "menuToChange", "elementToChange", "setJournalPage", "pageNumber".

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

class ActionMenuJournal final : public Action {
public:
    std::string menuToChange;
    std::string elementToChange;
    int setJournalPage = 0;
    int pageNumber = 0;

    ActionMenuJournal();
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SetMenuInputBoxSource> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
