/*
 * Connects a menu button to its canvas widget and carries out the action chosen for its click.
 * BindUI subscribes to the widget and remembers its text, PreDisplay keeps that text current, and
 * UnbindUI drops both. A widget click goes through ProcessClickUI as a single click on slot 0,
 * while ProcessClick picks the action by buttonClickType and then hands over to the base class.
 * Targets are looked up by title at the moment of the click, so a wrong title shows up only then,
 * as a warning.
 */
#include "tavo/menus/elements/MenuButton.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuSystem.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuJournal.h"

namespace Tavo {

bool MenuButton::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    Engine::SceneObject* object = LinkedObject();
    // A button with no linked object still binds successfully; only a linked object lacking a
    // Button component is reported as a failure.
    if (!object)
        return true;
    auto* button = object->GetComponent<Engine::Button>();
    if (!button) {
        ReportMissingLinkedObject(menu, "Button");
        return false;
    }
    // The callback holds this button and its menu by reference, so the subscription must be reset
    // in UnbindUI before either goes away.
    clicked_.Subscribe(*button, &Engine::Button::Clicked,
                       [this, &menu] { ProcessClickUI(menu, 0, MouseState::SingleClick); });
    // With an empty label the canvas text stays as authored: labelText_ remains unset, and
    // PreDisplay then has nothing to update.
    if (!label.empty()) {
        if (auto* text = object->GetComponentInChildren<Engine::Text>(true)) {
            labelText_ = text;
            text->SetText(GetLabel(0, 0));
        }
    }
    return true;
}

void MenuButton::PreDisplay(Menu& menu) {
    (void)menu;
    if (Engine::Text* text = labelText_.Get()) {
        const std::string shown = GetLabel(0, 0);
        // Compares first, so SetText runs only when the label or its translation has changed.
        if (text->text != shown)
            text->SetText(shown);
    }
}

void MenuButton::UnbindUI() {
    labelText_ = nullptr;
    clicked_.Reset();
    MenuElement::UnbindUI();
}

std::string MenuButton::GetLabel(int slot, int languageNumber) const {
    (void)slot;
    (void)languageNumber;
    return DisplayText(label, lineID, Tavo_TextType::MenuElement);
}

void MenuButton::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    // Returning here skips the base click too, whereas a failed lookup below only breaks out of
    // the switch and still reaches it.
    if (!isClickable)
        return;
    switch (buttonClickType) {
        case ButtonClickType::TurnOffMenu:
            menu.TurnOffMenu(doFade);
            break;
        case ButtonClickType::Crossfade: {
            PlayerMenus* menus = KickStarter::playerMenus();
            // FindMenu gives no warning of its own, so the one below is the only report; it also
            // covers a null PlayerMenus.
            Menu* target = menus ? menus->FindMenu(switchMenuTitle) : nullptr;
            if (!target) {
                Engine::Log::Warning("Cannot find any menu of name '" + switchMenuTitle + "'");
                break;
            }
            menus->CrossFade(target);
            break;
        }
        case ButtonClickType::OffsetElementSlot: {
            MenuElement* element = menu.GetElementWithName(inventoryBoxTitle);
            if (!element) {
                Engine::Log::Warning("Cannot find '" + inventoryBoxTitle + "' inside '" + menu.title + "'");
                break;
            }
            element->Shift(shiftInventory, shiftAmount);
            menu.Recalculate();
            break;
        }
        case ButtonClickType::RunActionList:
            if (ActionListAsset* asset = actionList.Get())
                RunActionListAsset(asset, parameterID, parameterValue);
            break;
        case ButtonClickType::CustomScript:
            if (auto* hook = KickStarter::menuSystem())
                hook->OnElementClick(menu, *this, slot, 0);
            break;
        case ButtonClickType::OffsetJournal: {
            // The cast yields null both for a missing element and for one that is not a journal,
            // so the same warning serves both.
            auto* journal = dynamic_cast<MenuJournal*>(menu.GetElementWithName(inventoryBoxTitle));
            if (!journal) {
                Engine::Log::Warning("Cannot find '" + inventoryBoxTitle + "' inside '" + menu.title + "'");
                break;
            }
            // TurnPages takes a signed count: a shiftAmount of 2 becomes 2 for ShiftNext and -2
            // for ShiftPrevious.
            journal->TurnPages(shiftInventory == Tavo_ShiftInventory::ShiftNext ? shiftAmount : -shiftAmount,
                               loopJournal);
            break;
        }
        case ButtonClickType::SimulateInput:
            Engine::Log::Warning("Button '" + title + "' in menu '" + menu.title +
                                 "': this click type is not supported yet.");
            break;
    }
    MenuElement::ProcessClick(menu, slot, mouseState);
}

// These strings are the keys used in authored menu data, so renaming one breaks the link with
// existing data.
void MenuButton::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("label", label);
    v.Field("buttonClickType", buttonClickType);
    v.Field("actionList", actionList);
    v.Field("parameterID", parameterID);
    v.Field("parameterValue", parameterValue);
    v.Field("doFade", doFade);
    v.Field("switchMenuTitle", switchMenuTitle);
    v.Field("inventoryBoxTitle", inventoryBoxTitle);
    v.Field("shiftInventory", shiftInventory);
    v.Field("shiftAmount", shiftAmount);
    v.Field("loopJournal", loopJournal);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::ButtonClickType>::Names() {
    // Each number must equal its ButtonClickType value. The array is static because the returned
    // span only points at it.
    static constexpr EnumName names[] = {{0, "TurnOffMenu"},   {1, "Crossfade"},    {2, "OffsetElementSlot"},
                                         {3, "RunActionList"}, {4, "CustomScript"}, {5, "OffsetJournal"},
                                         {6, "SimulateInput"}};
    return names;
}

}  // namespace Engine
