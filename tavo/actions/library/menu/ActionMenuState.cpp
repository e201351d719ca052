/*
 * Carries out one change to a menu, its elements or its journal pages, chosen by changeType. Run
 * and Skip both go through Apply, which does the work and returns the seconds of fade it started.
 * Run turns that into a wait if willWait is set, while Skip forbids the fade and drops the result.
 * isRunning tells the call that makes the change from the later one that only ends the wait.
 */
#include "tavo/actions/library/menu/ActionMenuState.h"

#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuJournal.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

ActionMenuState::ActionMenuState() {
    category = ActionCategory::Menu;
    title = "Change state";
    description = "Turns a menu on or off, locks or unlocks it, or hides or shows one of its elements.";
}

float ActionMenuState::Run() {
    // With willWait, doFade and a fadeSpeed of 0.5, a call that starts a fade returns 0.5 and sets
    // isRunning. The next call passes over this block, clears the flag and returns 0; going
    // through Apply again would repeat the change.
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
        // An empty name counts as no menu chosen and passes without a warning.
        if (!name.empty())
            LogWarning("Could not find menu of name '" + name + "'");
        return 0.0f;
    }
    // Skip passes allowFade as false, which overrides doFade.
    const bool fade = doFade && allowFade;
    switch (changeType) {
        case MenuChangeType::TurnOnMenu:
            if (!menu->IsManualControlled()) {
                LogWarning(
                    "Can only turn on Menus with an Appear Type of Manual, OnInputKey, OnContainer or "
                    "OnViewDocument "
                    "- did you mean 'Unlock Menu'?");
                return 0.0f;
            }
            // && binds tighter than ?:, and TurnOnMenu stands first, so the menu is asked to turn
            // on whether or not a fade is wanted. fadeSpeed is returned only if that call gives
            // true, a fade was asked for and one is under way.
            return menu->TurnOnMenu(fade) && fade && menu->IsFading() ? menu->fadeSpeed : 0.0f;
        case MenuChangeType::TurnOffMenu:
            if (!menu->IsManualControlled() && menu->appearType != AppearType::OnInteraction) {
                LogWarning(
                    "Can only turn off Menus with an Appear Type of Manual, OnInputKey, OnContainer or "
                    "OnViewDocument "
                    "- did you mean 'Lock Menu'?");
                return 0.0f;
            }
            return menu->TurnOffMenu(fade) && fade && menu->IsFading() ? menu->fadeSpeed : 0.0f;
        // Locking has no appear-type check, unlike the two cases above. isLocked is set even when
        // TurnOffMenu returns false, and it is set as the fade starts, not when it ends.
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
        // Only clears the lock; it does not turn the menu on.
        case MenuChangeType::UnlockMenu:
            menu->isLocked = false;
            return 0.0f;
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
        case MenuChangeType::RemoveJournalPage: {
            const std::string elementName = ConvertTokens(elementToChange);
            // A missing element gives null here too, so it gets the same warning as an element
            // that is not a journal.
            auto* journal = dynamic_cast<MenuJournal*>(menu->GetElementWithName(elementName));
            if (!journal) {
                LogWarning("'" + elementName + "' is not a journal!");
                return 0.0f;
            }
            if (changeType == MenuChangeType::RemoveJournalPage) {
                if (removeJournalPageMethod == RemoveJournalPageMethod::RemoveAllPages)
                    journal->RemoveAllPages();
                else
                    journal->RemovePage(journalPageIndex);
            } else if (journalText.empty()) {
                LogWarning("No journal text to add!");
            } else {
                // A negative lineID only draws a warning; the page is still added.
                if (lineID < 0) {
                    LogWarning(
                        "The new Journal page has no ID number, and will not be included in save game files "
                        "- this "
                        "can be corrected by clicking 'Gather text' in the Speech Manager");
                }
                journal->AddPage(JournalPage{lineID, journalText}, onlyAddNewJournal, journalPageIndex);
            }
            menu->Recalculate();
            return 0.0f;
        }
    }
    return 0.0f;
}

void ActionMenuState::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("changeType", changeType);
    v.Field("menuToChange", menuToChange);
    v.Field("elementToChange", elementToChange);
    v.Field("doFade", doFade);
    v.Field("journalText", journalText);
    v.Field("onlyAddNewJournal", onlyAddNewJournal);
    v.Field("lineID", lineID);
    v.Field("journalPageIndex", journalPageIndex);
    v.Field("removeJournalPageMethod", removeJournalPageMethod);
}

}  // namespace Tavo

namespace Engine {

// The numbers must match the enum's. A new change type also needs its own case in Apply, which
// otherwise returns 0 having changed nothing.
std::span<const EnumName> EnumTraits<Tavo::MenuChangeType>::Names() {
    static constexpr EnumName names[] = {
        {0, "TurnOnMenu"}, {1, "TurnOffMenu"}, {2, "HideMenuElement"}, {3, "ShowMenuElement"},
        {4, "LockMenu"},   {5, "UnlockMenu"},  {6, "AddJournalPage"},  {7, "RemoveJournalPage"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::RemoveJournalPageMethod>::Names() {
    static constexpr EnumName names[] = {{0, "RemoveSinglePage"}, {1, "RemoveAllPages"}};
    return names;
}

}  // namespace Engine
