#include "tavo/actions/library/menu/ActionMenuState.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

ActionMenuState::ActionMenuState() {
    category = ActionCategory::Menu;
    title = "Change state";
    description = "Turns a menu on or off, locks or unlocks it, or hides or shows one of its elements.";
}

float ActionMenuState::Run() {
    if (!isRunning) {
        const float fade = Apply(true);
        if (willWait && fade > 0.0f) {
            isRunning = true;
            return fade;
        }
        return 0.0f;
    }
    isRunning = false;
    return 0.0f;
}

void ActionMenuState::Skip() {
    (void)Apply(false);
}

float ActionMenuState::Apply(bool allowFade) {
    const PlayerMenus* menus = KickStarter::playerMenus();
    const std::string name = ConvertTokens(menuToChange);
    Menu* menu = menus ? menus->FindMenu(name) : nullptr;
    if (!menu) {
        if (!name.empty())
            LogWarning("Could not find menu of name '" + name + "'");
        return 0.0f;
    }
    const bool fade = doFade && allowFade;
    switch (changeType) {
        case MenuChangeType::TurnOnMenu:
            if (!menu->IsManualControlled()) {
                LogWarning(
                    "Can only turn on Menus with an Appear Type of Manual, OnInputKey, OnContainer or OnViewDocument "
                    "- did you mean 'Unlock Menu'?");
                return 0.0f;
            }
            return menu->TurnOnMenu(fade) && fade && menu->IsFading() ? menu->fadeSpeed : 0.0f;
        case MenuChangeType::TurnOffMenu:
            if (!menu->IsManualControlled() && menu->appearType != AppearType::OnInteraction) {
                LogWarning(
                    "Can only turn off Menus with an Appear Type of Manual, OnInputKey, OnContainer or OnViewDocument "
                    "- did you mean 'Lock Menu'?");
                return 0.0f;
            }
            return menu->TurnOffMenu(fade) && fade && menu->IsFading() ? menu->fadeSpeed : 0.0f;
        case MenuChangeType::LockMenu: {
            float wait = 0.0f;
            if (fade) {
                if (menu->TurnOffMenu(true) && menu->IsFading())
                    wait = menu->fadeSpeed;
            } else {
                menu->ForceOff(false);
            }
            menu->isLocked = true;
            return wait;
        }
        case MenuChangeType::UnlockMenu: menu->isLocked = false; return 0.0f;
        case MenuChangeType::HideMenuElement:
        case MenuChangeType::ShowMenuElement: {
            const std::string elementName = ConvertTokens(elementToChange);
            MenuElement* element = menu->GetElementWithName(elementName);
            if (!element) {
                LogWarning("Could not find element of name '" + elementName + "' on menu '" + name + "'");
                return 0.0f;
            }
            element->SetVisible(changeType == MenuChangeType::ShowMenuElement);
            menu->Recalculate();
            return 0.0f;
        }
        case MenuChangeType::AddJournalPage:
        case MenuChangeType::RemoveJournalPage:
            LogWarning("'" + elementToChange + "' is not a journal!");
            return 0.0f;
    }
    return 0.0f;
}

void ActionMenuState::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("changeType", changeType);
    v.Field("menuToChange", menuToChange);
    v.Field("elementToChange", elementToChange);
    v.Field("doFade", doFade);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::MenuChangeType>::Names() {
    static constexpr EnumName names[] = {{0, "TurnOnMenu"},      {1, "TurnOffMenu"},    {2, "HideMenuElement"},
                                         {3, "ShowMenuElement"}, {4, "LockMenu"},       {5, "UnlockMenu"},
                                         {6, "AddJournalPage"},  {7, "RemoveJournalPage"}};
    return names;
}

}  // namespace Engine
