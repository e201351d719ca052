#pragma once
// The hotspot the hotspot Actions act on: from a SceneObject parameter, a constant ID, or the
// field, resolved when the Action starts.

#include "engine/core/Handle.h"
#include "tavo/actions/Action.h"
#include "tavo/hotspots/Hotspot.h"

namespace Tavo {

struct HotspotActionTarget {
    int parameterID = -1;
    int constantID = 0;
    Engine::Handle<Hotspot> hotspot;

    Hotspot* Resolve(ParameterList* parameters) const;
    void VisitFields(Engine::FieldVisitor& visitor);
};

// The button `number` of that kind (Use, Examine, Inventory) on the hotspot; nullptr, with
// `outOfRange` set, when the index is past the list.
Button* HotspotActionButton(Hotspot& hotspot, InteractionType type, int number, bool& outOfRange);

}  // namespace Tavo
