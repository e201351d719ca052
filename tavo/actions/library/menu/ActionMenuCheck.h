#pragma once
// ActionMenuCheck ("Menu: Check state", check): the menu is visible (enabled and fully shown), is
// locked, or its element is visible. False when the menu or element is missing.
//
//     {"type": "ActionMenuCheck", "checkType": "MenuIsVisible", "menuToCheck": "Pause"}
//
// Fields: "checkType" (MenuIsVisible 0, MenuIsLocked 1, ElementIsVisible 2), "menuToCheck",
// "elementToCheck".

#include <string>

#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/ActionConditions.h"

namespace Tavo {

enum class MenuCheckType : int { MenuIsVisible = 0, MenuIsLocked = 1, ElementIsVisible = 2 };

class ActionMenuCheck final : public ActionCheck {
public:
    MenuCheckType checkType = MenuCheckType::MenuIsVisible;
    std::string menuToCheck;
    std::string elementToCheck;

    ActionMenuCheck();

    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

// ActionMenuSlotCheck ("Menu: Check num slots", check): the element's number of slots compared
// with numToCheck by intCondition (EqualTo 0, NotEqualTo 1, LessThan 2, MoreThan 3). False when
// the menu or element is missing.
//
//     {"type": "ActionMenuSlotCheck", "menuToCheck": "Notes", "elementToCheck": "Items",
//      "numToCheck": 0, "intCondition": "MoreThan"}
class ActionMenuSlotCheck final : public ActionCheck {
public:
    std::string menuToCheck;
    std::string elementToCheck;
    int numToCheck = 0;
    IntCondition intCondition = IntCondition::EqualTo;

    ActionMenuSlotCheck();

    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MenuCheckType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
