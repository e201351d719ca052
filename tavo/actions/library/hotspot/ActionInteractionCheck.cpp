/*
 * Reports whether a chosen button of a hotspot is enabled, without changing it. AssignValues
 * stores the resolved hotspot, and CheckCondition reads the isDisabled flag that ActionInteraction
 * writes.
 */
#include "tavo/actions/library/hotspot/ActionInteractionCheck.h"

#include <string>

namespace Tavo {

ActionInteractionCheck::ActionInteractionCheck() {
    category = ActionCategory::Hotspot;
    title = "Check interaction enabled";
    description = "Tests whether one of a Hotspot's interactions is enabled.";
}

void ActionInteractionCheck::AssignValues(ParameterList* parameters) {
    runtimeHotspot_ = target.Resolve(parameters);
}

bool ActionInteractionCheck::CheckCondition() {
    Hotspot* hotspot = runtimeHotspot_.Get();
    // Gives no warning here, so a silent false can mean either a disabled button or no hotspot.
    if (!hotspot)
        return false;
    bool outOfRange = false;
    const Button* button = HotspotActionButton(*hotspot, interactionType, number, outOfRange);
    // The null result already tells that the index is out of range, so the flag itself is not
    // read.
    if (!button) {
        const char* kind =
            interactionType == InteractionType::Use ? "'s Use button " : "'s Inventory button ";
        LogWarning("Cannot check Hotspot " + hotspot->GetName(0) + kind + std::to_string(number) +
                   " because it doesn't exist!");
        return false;
    }
    return !button->isDisabled;
}

void ActionInteractionCheck::VisitFields(Engine::FieldVisitor& v) {
    ActionCheck::VisitFields(v);
    target.VisitFields(v);
    v.Field("interactionType", interactionType);
    v.Field("number", number);
}

}  // namespace Tavo
