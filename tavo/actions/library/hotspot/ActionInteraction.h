#pragma once
// ActionInteraction ("Hotspot: Change interaction"): enables or disables use button `number`, the
// examine button, or inventory button `number` of a hotspot. An index past the list logs
// "Cannot change Hotspot <name>'s Use button <n> because it doesn't exist!" (or "'s Inventory
// button") and changes nothing. Instant.
//
//     {"type": "ActionInteraction", "hotspot": "Lamp", "interactionType": "Use", "number": 0,
//      "changeType": "Disable"}

#include "tavo/actions/Action.h"
#include "tavo/actions/library/hotspot/ActionHotspotEnable.h"
#include "tavo/actions/library/hotspot/HotspotActionTarget.h"

namespace Tavo {

class ActionInteraction final : public Action {
public:
    HotspotActionTarget target;
    InteractionType interactionType = InteractionType::Use;
    HotspotChangeType changeType = HotspotChangeType::Enable;
    int number = 0;

    ActionInteraction();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override { Run(); }
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Hotspot> runtimeHotspot_;
};

}  // namespace Tavo
