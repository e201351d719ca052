/*
 * Answers yes-or-no questions about menus: whether one is visible or locked, whether an element is
 * visible, or how an element's slot count compares with a number. Both CheckCondition methods find
 * the menu by name through one helper and then, where needed, the element inside it. Whatever
 * cannot be found makes the answer false.
 */
#include "tavo/actions/library/menu/ActionMenuCheck.h"

#include "tavo/actions/ActionConditions.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

namespace {

// Tokens in the name are converted at each check, so the menu looked for can change between
// checks. The result is null when there is no PlayerMenus or no match.
Menu* FindMenuForCheck(const std::string& name) {
    const PlayerMenus* menus = KickStarter::playerMenus();
    return menus ? menus->FindMenu(ConvertTokens(name)) : nullptr;
}

}  // namespace

ActionMenuCheck::ActionMenuCheck() {
    category = ActionCategory::Menu;
    title = "Check state";
    description = "Checks whether a menu is visible or locked, or one of its elements is visible.";
}

bool ActionMenuCheck::CheckCondition() {
    const Menu* menu = FindMenuForCheck(menuToCheck);
    // False therefore does not prove that a menu exists and is hidden or unlocked; a mistyped name
    // gives the same answer.
    if (!menu)
        return false;
    switch (checkType) {
        case MenuCheckType::MenuIsVisible:
            return menu->IsVisible();
        case MenuCheckType::MenuIsLocked:
            return menu->isLocked;
        case MenuCheckType::ElementIsVisible: {
            const MenuElement* element = menu->GetElementWithName(ConvertTokens(elementToCheck));
            // This asks only for the element's own visibility; the menu's is not tested here.
            return element && element->IsVisible();
        }
    }
    return false;
}

void ActionMenuCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("checkType", checkType);
    v.Field("menuToCheck", menuToCheck);
    v.Field("elementToCheck", elementToCheck);
}

ActionMenuSlotCheck::ActionMenuSlotCheck() {
    category = ActionCategory::Menu;
    title = "Check num slots";
    description = "Compares the number of slots a menu element shows with a number.";
}

bool ActionMenuSlotCheck::CheckCondition() {
    const Menu* menu = FindMenuForCheck(menuToCheck);
    const MenuElement* element = menu ? menu->GetElementWithName(ConvertTokens(elementToCheck)) : nullptr;
    // A missing element is not treated as having zero slots: a check for exactly 0 slots is false
    // here, not true.
    if (!element)
        return false;
    return CompareInts(element->GetNumSlots(), intCondition, numToCheck);
}

void ActionMenuSlotCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    v.Field("menuToCheck", menuToCheck);
    v.Field("elementToCheck", elementToCheck);
    v.Field("numToCheck", numToCheck);
    v.Field("intCondition", intCondition);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::MenuCheckType>::Names() {
    static constexpr EnumName names[] = {{0, "MenuIsVisible"}, {1, "MenuIsLocked"}, {2, "ElementIsVisible"}};
    return names;
}

}  // namespace Engine
