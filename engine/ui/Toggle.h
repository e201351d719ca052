#pragma once
// An on/off switch. A left click or a submit flips it (only while active and interactable); its
// `graphic` (a checkmark) is shown while it is on. In a ToggleGroup at most one toggle is on:
// turning one on turns the others off, and the one that is on cannot be turned off by a click
// unless the group allows switching off.
//
// A change of isOn (by a click, SetIsOn or the group) runs onValueChanged, then the C++
// subscribers with the new value; SetIsOnWithoutNotify changes it silently.
//
// Fields: those of Selectable, "isOn" (default true), "graphic" (a Graphic), "group" (a
// ToggleGroup), "onValueChanged" (a callback list).

#include "engine/core/Callbacks.h"
#include "engine/core/SubscriberList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // Data fields.
    bool isOn = true;
    Handle<Graphic> graphic;
    Handle<ToggleGroup> group;
    CallbackList onValueChanged;

    SubscriberList<bool>& ValueChanged() { return valueChanged_; }

    // Moves the toggle to another group (nullptr: none); setting the "group" field directly takes
    // effect the next time the toggle is enabled.
    void SetGroup(ToggleGroup* newGroup);

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    // Flips it as a click does (the group's rule included).
    void Flip();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void UpdateGraphic();

    SubscriberList<bool> valueChanged_{"onValueChanged"};
};

}  // namespace Engine
