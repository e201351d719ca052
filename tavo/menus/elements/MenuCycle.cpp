/*
 * Steps an index through a list of texts on each click and passes the new index to a global
 * variable, the language subsystem or the menu system's hook, depending on cycleType. PreDisplay
 * works the other way, pulling the index back from the variable or the current language, so
 * outside changes show up. The member "selected" links both directions, and ShowLabel pushes the
 * text built by GetLabel to the bound Text.
 */
#include "tavo/menus/elements/MenuCycle.h"

#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuSystem.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"

namespace Tavo {

bool MenuCycle::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    Engine::SceneObject* object = LinkedObject();
    // Having no linked object counts as success, since there is nothing to wire up; a linked
    // object without a Button is reported and fails.
    if (!object)
        return true;
    auto* button = object->GetComponent<Engine::Button>();
    if (!button) {
        ReportMissingLinkedObject(menu, "Button");
        return false;
    }
    // The handler keeps this element and a reference to the menu, so the subscription must end
    // before either is destroyed; UnbindUI resets it first.
    clicked_.Subscribe(*button, &Engine::Button::Clicked,
                       [this, &menu] { ProcessClickUI(menu, 0, MouseState::SingleClick); });
    text_ = object->GetComponentInChildren<Engine::Text>(true);
    ShowLabel();
    return true;
}

void MenuCycle::UnbindUI() {
    clicked_.Reset();
    text_ = nullptr;
    MenuElement::UnbindUI();
}

void MenuCycle::ShowLabel() {
    if (Engine::Text* text = text_.Get()) {
        const std::string shown = GetLabel(0, 0);
        // Comparing first avoids setting the same text again on each PreDisplay.
        if (text->text != shown)
            text->SetText(shown);
    }
}

void MenuCycle::PreDisplay(Menu& menu) {
    (void)menu;
    // If the variable does not exist, selected keeps its own value and the cycle still steps
    // locally.
    if (cycleType == MenuCycleType::Variable && GlobalVariables::GetVariable(varID))
        selected = GlobalVariables::GetIntegerValue(varID);
    if (cycleType == MenuCycleType::Language) {
        if (const auto* languages = KickStarter::runtimeLanguages<ITextLanguages>()) {
            // The options are replaced together with the index, so both come from the same
            // language list.
            optionsArray = languages->GetLanguageNames();
            selected = languages->GetTextLanguage();
        }
    }
    ShowLabel();
}

void MenuCycle::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (!isClickable || optionsArray.empty())
        return;
    const int count = static_cast<int>(optionsArray.size());
    // Adding count before the last remainder brings a negative index back into range. With 3
    // options, 2 gives (2 + 3 + 1) % 3 = 0, and -1 gives (-1 + 3 + 1) % 3 = 0. The empty list was
    // turned away above, so count is never 0 here.
    selected = ((selected % count) + count + 1) % count;
    if (cycleType == MenuCycleType::Language) {
        if (auto* languages = KickStarter::runtimeLanguages<ITextLanguages>())
            languages->SetTextLanguage(selected);
    } else if (cycleType == MenuCycleType::Variable) {
        if (const GVar* variable = GlobalVariables::GetVariable(varID)) {
            // Pop-up variables have their own setter; a variable of another type is written as an
            // integer.
            if (variable->type == VariableType::PopUp)
                GlobalVariables::SetPopupValue(varID, selected);
            else
                GlobalVariables::SetIntegerValue(varID, selected);
        }
    } else if (cycleType == MenuCycleType::CustomScript) {
        if (auto* hook = KickStarter::menuSystem())
            hook->OnElementClick(menu, *this, slot, 0);
    }
    // Runs after the new index has been handed on, so the list starts with the choice already
    // made.
    if (ActionListAsset* asset = actionListOnClick.Get())
        RunActionListAsset(asset, 0, true);
    ShowLabel();
    MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuCycle::GetLabel(int slot, int languageNumber) const {
    (void)slot;
    (void)languageNumber;
    const int count = static_cast<int>(optionsArray.size());
    // Wraps without storing, because selected can come from a variable or a field and lie outside
    // the list: with 3 options, -1 shows option 2 and 4 shows option 1.
    const std::string option =
        count > 0 ? optionsArray[static_cast<std::size_t>(((selected % count) + count) % count)] : "";
    const std::string shownLabel = DisplayText(label, lineID, Tavo_TextType::MenuElement);
    if (shownLabel.empty())
        return option;
    // The separator appears only when both parts have text; otherwise the one that is not empty
    // stands alone.
    return option.empty() ? shownLabel : shownLabel + " : " + option;
}

void MenuCycle::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("label", label);
    v.Field("cycleType", cycleType);
    v.Field("optionsArray", optionsArray);
    v.Field("selected", selected);
    v.Field("varID", varID);
    v.Field("actionListOnClick", actionListOnClick);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::MenuCycleType>::Names() {
    // The numbers must stay equal to the values of MenuCycleType, as they tie each name to its
    // enumerator.
    static constexpr EnumName names[] = {{0, "Language"}, {1, "CustomScript"}, {2, "Variable"}};
    return names;
}

}  // namespace Engine
