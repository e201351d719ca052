/*
 * Routes clicks and submits to Press and PressSecondary, which test CanPress themselves, so direct
 * calls are held to the same condition.
 */
#include "engine/ui/Button.h"

#include "engine/core/reflect/FieldVisitor.h"

namespace Engine {

bool Button::CanPress() const {
    return IsActiveAndEnabled() && IsInteractable();
}

void Button::Press() {
    if (!CanPress())
        return;
    onClick.Invoke();
    // CanPress is not asked again, so subscribers still run when an authored callback has just
    // disabled the button.
    clicked_.Raise();
}

void Button::PressSecondary() {
    if (!CanPress())
        return;
    onSecondaryClick.Invoke();
    secondaryClicked_.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    // A button other than left or right does nothing.
    if (eventData.button == PointerButton::Left)
        Press();
    else if (eventData.button == PointerButton::Right)
        PressSecondary();
}

void Button::OnSubmit(BaseEventData& eventData) {
    (void)eventData;
    Press();
}

void Button::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    visitor.Field("onClick", onClick);
    visitor.Field("onSecondaryClick", onSecondaryClick);
}

}  // namespace Engine
