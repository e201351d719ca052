/*
 * Clicks and submits pass through Flip, which applies the interaction and group rules, then reach
 * Set, where the state changes. Set informs the group first, then the checkmark, then the
 * listeners. Group membership follows the enabled state.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

// An inactive toggle only stores the group; OnEnable registers it later. The old group must be
// left before the handle is overwritten.
void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.Get(); old && IsActiveAndEnabled())
        old->Unregister(*this);
    group = newGroup;
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->Register(*this);
        if (isOn)
            newGroup->NotifyToggleOn(*this);
    }
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    // An unchanged value raises no callbacks, but the checkmark is still brought in line.
    if (isOn == value) {
        UpdateGraphic();
        return;
    }
    isOn = value;
    ToggleGroup* toggleGroup = group.Get();
    // The other members switch off, and their listeners run, before this toggle's own listeners
    // do.
    if (isOn && toggleGroup && IsActiveAndEnabled())
        toggleGroup->NotifyToggleOn(*this);
    UpdateGraphic();
    if (notify) {
        onValueChanged.Invoke();
        valueChanged_.Raise(isOn);
    }
}

void Toggle::Flip() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    ToggleGroup* toggleGroup = group.Get();
    // The group keeps its one toggle on unless it allows switching off.
    if (isOn && toggleGroup && !toggleGroup->allowSwitchOff)
        return;
    SetIsOn(!isOn);
}

void Toggle::UpdateGraphic() {
    if (Graphic* checkmark = graphic.Get())
        checkmark->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left)
        Flip();
}

void Toggle::OnSubmit(BaseEventData& eventData) {
    (void)eventData;
    Flip();
}

void Toggle::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    visitor.Field("isOn", isOn);
    visitor.Field("graphic", graphic);
    visitor.Field("group", group);
    visitor.Field("onValueChanged", onValueChanged);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* toggleGroup = group.Get()) {
        toggleGroup->Register(*this);
        // If two members start on, the one enabled later stays on and turns the earlier one off.
        if (isOn)
            toggleGroup->NotifyToggleOn(*this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* toggleGroup = group.Get())
        toggleGroup->Unregister(*this);
    Selectable::OnDisable();
}

}  // namespace Engine
