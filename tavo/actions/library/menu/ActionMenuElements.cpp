/*
 * Runs three menu Actions: selecting an element, filling an input box and turning a journal to a
 * page. Each Run finds its menu through FindMenuForElementAction and then its element by name,
 * unless the first selectable control is wanted instead. Names pass through ConvertTokens at run
 * time, so they may hold tokens. A menu or element that cannot be found is logged and nothing is
 * changed. Run returns 0 on each path, so none of these Actions asks for a wait.
 */
#include "tavo/actions/library/menu/ActionMenuElements.h"

#include "engine/ui/EventSystem.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuInput.h"
#include "tavo/menus/elements/MenuJournal.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

namespace {

// Null stands for both no PlayerMenus and no menu of that name, so callers need one check for the
// two cases.
Menu* FindMenuForElementAction(const std::string& name) {
    const PlayerMenus* menus = KickStarter::playerMenus();
    return menus ? menus->FindMenu(ConvertTokens(name)) : nullptr;
}

}  // namespace

// --- ActionMenuSelect ----------------------------------------------------------------------------

ActionMenuSelect::ActionMenuSelect() {
    category = ActionCategory::Menu;
    title = "Select element";
    description = "Selects a menu element for keyboard and controller.";
}

float ActionMenuSelect::Run() {
    Menu* menu = FindMenuForElementAction(menuName);
    if (!menu) {
        LogWarning("Could not find menu of name '" + ConvertTokens(menuName) + "'");
        return 0.0f;
    }
    // This branch ignores elementName and slotIndex. It needs both a current EventSystem and a
    // canvas on the menu; if one is lacking, it does nothing and logs nothing.
    if (selectFirstVisible) {
        Engine::EventSystem* events = Engine::EventSystem::Current();
        if (events && menu->CanvasObject())
            events->SelectFirstSelectable(*menu->CanvasObject());
        return 0.0f;
    }
    const std::string element = ConvertTokens(elementName);
    if (!menu->Select(element, slotIndex))
        LogWarning("Cannot select '" + element + "' inside '" + menu->title + "'");
    return 0.0f;
}

void ActionMenuSelect::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("menuName", menuName);
    v.Field("elementName", elementName);
    v.Field("slotIndex", slotIndex);
    v.Field("selectFirstVisible", selectFirstVisible);
}

// --- ActionMenuSetInputBox -----------------------------------------------------------------------

ActionMenuSetInputBox::ActionMenuSetInputBox() {
    category = ActionCategory::Menu;
    title = "Set Input box text";
    description = "Sets the text of a menu's input box.";
}

float ActionMenuSetInputBox::Run() {
    const std::string menu = ConvertTokens(menuName);
    const std::string element = ConvertTokens(elementName);
    Menu* found = FindMenuForElementAction(menu);
    // dynamic_cast gives null for a null element as well as for one of another type, so a missing
    // menu, a missing element and an element that is no input box share the warning below.
    auto* input = found ? dynamic_cast<MenuInput*>(found->GetElementWithName(element)) : nullptr;
    if (!input) {
        LogWarning("Cannot find Element '" + element + "' within Menu '" + menu + "'");
        return 0.0f;
    }
    if (setMenuInputBoxSource == SetMenuInputBoxSource::EnteredHere) {
        // Tokens are replaced in typed text only; a variable's value is passed on as GetValue
        // returns it.
        input->SetLabel(ConvertTokens(newLabel));
    } else if (const GVar* variable = GlobalVariables::GetVariable(varID)) {
        input->SetLabel(variable->GetValue(0));
    } else {
        LogWarning("Cannot find Global Variable " + std::to_string(varID) + " to set '" + element +
                   "' with.");
    }
    return 0.0f;
}

void ActionMenuSetInputBox::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("menuName", menuName);
    v.Field("elementName", elementName);
    v.Field("setMenuInputBoxSource", setMenuInputBoxSource);
    v.Field("newLabel", newLabel);
    v.Field("varID", varID);
}

// --- ActionMenuJournal ---------------------------------------------------------------------------

ActionMenuJournal::ActionMenuJournal() {
    category = ActionCategory::Menu;
    title = "Set Journal page";
    description = "Turns a menu's journal to a page.";
}

float ActionMenuJournal::Run() {
    const std::string menu = ConvertTokens(menuToChange);
    const std::string element = ConvertTokens(elementToChange);
    Menu* found = FindMenuForElementAction(menu);
    // Held as a plain MenuElement first, so that a missing element and one that is not a journal
    // get different warnings.
    MenuElement* named = found ? found->GetElementWithName(element) : nullptr;
    if (!named) {
        LogWarning("Could not find menu element of name '" + element + "' inside '" + menu + "'");
        return 0.0f;
    }
    auto* journal = dynamic_cast<MenuJournal*>(named);
    if (!journal) {
        LogWarning("'" + element + "' is not a journal!");
        return 0.0f;
    }
    switch (setJournalPage) {
        case SetJournalPage::FirstPage:
            journal->SetPage(1);
            break;
        case SetJournalPage::LastPage:
            // SetPage counts from 1, so the size is itself the number of the last page: with 3
            // pages this calls SetPage(3).
            journal->SetPage(static_cast<int>(journal->pages.size()));
            break;
        case SetJournalPage::SetHere:
            journal->SetPage(pageNumber);
            break;
    }
    // Comes after the page turn, so that the menu is recalculated with the new page.
    found->Recalculate();
    return 0.0f;
}

void ActionMenuJournal::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("menuToChange", menuToChange);
    v.Field("elementToChange", elementToChange);
    v.Field("setJournalPage", setJournalPage);
    v.Field("pageNumber", pageNumber);
}

}  // namespace Tavo

namespace Engine {

// The numbers must match the enum's values in the header. The array is static because the returned
// span only points at it and would dangle if it were an ordinary local.
std::span<const EnumName> EnumTraits<Tavo::SetJournalPage>::Names() {
    static constexpr EnumName names[] = {{0, "FirstPage"}, {1, "LastPage"}, {2, "SetHere"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::SetMenuInputBoxSource>::Names() {
    static constexpr EnumName names[] = {{0, "EnteredHere"}, {1, "FromGlobalVariable"}};
    return names;
}

}  // namespace Engine
