#pragma once
// A push button. A click with the left button (or a submit while it is selected) runs onClick;
// a click with the right button runs onSecondaryClick. Either runs only while the button is
// active and interactable. The authored list runs first, then the C++ subscribers.
//
// Fields: those of Selectable, "onClick" and "onSecondaryClick" (callback lists, see
// engine/core/Callbacks.h).

#include "engine/core/Callbacks.h"
#include "engine/core/SubscriberList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // Data fields.
    CallbackList onClick;
    CallbackList onSecondaryClick;

    SubscriberList<>& Clicked() { return clicked_; }
    SubscriberList<>& SecondaryClicked() { return secondaryClicked_; }

    // What a click does (also callable by authored callbacks as "Press").
    void Press();
    void PressSecondary();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    bool CanPress() const;

    SubscriberList<> clicked_{"onClick"};
    SubscriberList<> secondaryClicked_{"onSecondaryClick"};
};

}  // namespace Engine
