#pragma once
// ActionInteractionCheck ("Hotspot: Check interaction enabled", check): true when the chosen
// button (use button `number`, the examine button, or inventory button `number`) is not disabled;
// false without a hotspot, and false with "Cannot check Hotspot <name>'s Use button <n> because it
// doesn't exist!" (or "'s Inventory button") for an index past the list.
//
//     {"type": "ActionInteractionCheck", "hotspot": "Lamp", "interactionType": "Examine"}

#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/library/hotspot/HotspotActionTarget.h"

namespace Tavo {

class ActionInteractionCheck final : public ActionCheck {
public:
    HotspotActionTarget target;
    InteractionType interactionType = InteractionType::Use;
    int number = 0;

    ActionInteractionCheck();

    void AssignValues(ParameterList* parameters) override;
    bool CheckCondition() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Hotspot> runtimeHotspot_;
};

}  // namespace Tavo
