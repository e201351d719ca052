/*
 * Keeps an on/off state that a click, a bound Toggle or a global boolean variable can change. A
 * change on the control is passed on as a click, and ProcessClick flips the state, publishes it
 * according to the toggle's type, runs the action list and ends with the base class. PreDisplay
 * reads the variable back, so changes made elsewhere show up here.
 */
#include "tavo/menus/elements/MenuToggle.h"

#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuSystem.h"
#include "tavo/variables/GlobalVariables.h"

namespace Tavo {

bool MenuToggle::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    Engine::SceneObject* object = LinkedObject();
    if (!object)
        return true;
    auto* toggle = object->GetComponent<Engine::Toggle>();
    if (!toggle) {
        ReportMissingLinkedObject(menu, "Toggle");
        return false;
    }
    toggle->SetIsOnWithoutNotify(isOn);
    changed_.Subscribe(*toggle, &Engine::Toggle::ValueChanged, [this, &menu](bool value) {
        // ProcessClick flips the state rather than taking a value, so a notification that already
        // agrees with isOn must not count as a click.
        if (value != isOn)
            ProcessClickUI(menu, 0, MouseState::SingleClick);
    });
    return true;
}

void MenuToggle::UnbindUI() {
    changed_.Reset();
    MenuElement::UnbindUI();
}

void MenuToggle::SetState(bool state) {
    isOn = state;
    // The control is updated without notifying, because this is also called from a click and must
    // not set off another.
    if (auto* toggle = changed_.Get(); toggle && toggle->isOn != state)
        toggle->SetIsOnWithoutNotify(state);
}

void MenuToggle::PreDisplay(Menu& menu) {
    (void)menu;
    // A variable that exists overrides the authored isOn; without one the toggle keeps its own
    // state.
    if (toggleType == MenuToggleType::Variable && GlobalVariables::GetVariable(varID))
        SetState(GlobalVariables::GetBooleanValue(varID));
}

void MenuToggle::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (!isClickable)
        return;
    SetState(!isOn);
    // The flip comes first, so the variable and the script hook both get the new state. If the
    // variable does not exist, only the toggle's own state changes.
    if (toggleType == MenuToggleType::Variable && GlobalVariables::GetVariable(varID))
        GlobalVariables::SetBooleanValue(varID, isOn);
    else if (toggleType == MenuToggleType::CustomScript)
        if (auto* hook = KickStarter::menuSystem())
            hook->OnElementClick(menu, *this, slot, 0);
    // Runs after the variable is written, so the actions can already read the new value.
    if (ActionListAsset* asset = actionListOnClick.Get())
        RunActionListAsset(asset, 0, true);
    MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuToggle::GetLabel(int slot, int languageNumber) const {
    (void)slot;
    (void)languageNumber;
    if (!appendState)
        return label;
    // The label "Hints" in the on state gives "Hints : On"; an empty label drops the separator and
    // gives just "On".
    return label + (label.empty() ? "" : " : ") + (isOn ? onText : offText);
}

void MenuToggle::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("toggleType", toggleType);
    v.Field("isOn", isOn);
    v.Field("varID", varID);
    v.Field("appendState", appendState);
    v.Field("onText", onText);
    v.Field("offText", offText);
    v.Field("label", label);
    v.Field("actionListOnClick", actionListOnClick);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::MenuToggleType>::Names() {
    static constexpr EnumName names[] = {{0, "Subtitles"}, {1, "CustomScript"}, {2, "Variable"}};
    return names;
}

}  // namespace Engine
