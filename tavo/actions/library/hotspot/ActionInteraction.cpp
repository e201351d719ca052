/*
 * Enables or disables one button of a hotspot through its isDisabled flag. AssignValues resolves
 * the hotspot, and Run gets the button from HotspotActionButton, which chooses the list and checks
 * the index.
 */
#include "tavo/actions/library/hotspot/ActionInteraction.h"

#include <string>

namespace Tavo {

ActionInteraction::ActionInteraction() {
    category = ActionCategory::Hotspot;
    title = "Change interaction";
    description = "Enables or disables one of a Hotspot's interactions.";
}

void ActionInteraction::AssignValues(ParameterList* parameters) {
    runtimeHotspot_ = target.Resolve(parameters);
}

float ActionInteraction::Run() {
    Hotspot* hotspot = runtimeHotspot_.Get();
    if (!hotspot) {
        LogWarning("No Hotspot to change the interaction of.");
        return 0.0f;
    }
    bool outOfRange = false;
    Button* button = HotspotActionButton(*hotspot, interactionType, number, outOfRange);
    if (!button) {
        // Two wordings are enough, because an Examine request gets the hotspot's lookButton
        // whatever the number and cannot fail here.
        const char* kind =
            interactionType == InteractionType::Use ? "'s Use button " : "'s Inventory button ";
        LogWarning("Cannot change Hotspot " + hotspot->GetName(0) + kind + std::to_string(number) +
                   " because it doesn't exist!");
        return 0.0f;
    }
    button->isDisabled = changeType == HotspotChangeType::Disable;
    // Comes after the flag is set, so that the icon is updated from the new state and not the old
    // one.
    hotspot->UpdateIcon();
    return 0.0f;
}

void ActionInteraction::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    target.VisitFields(v);
    v.Field("interactionType", interactionType);
    v.Field("changeType", changeType);
    v.Field("number", number);
}

}  // namespace Tavo
