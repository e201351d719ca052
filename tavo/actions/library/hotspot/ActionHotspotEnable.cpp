/*
 * Turns a hotspot, and on request those below it, on or off. AssignValues resolves the target into
 * a handle, and Run reads the handle, gathers the affected hotspots and then switches each of
 * them.
 */
#include "tavo/actions/library/hotspot/ActionHotspotEnable.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace Tavo {

ActionHotspotEnable::ActionHotspotEnable() {
    category = ActionCategory::Hotspot;
    title = "Enable or disable";
    description = "Turns a Hotspot on or off.";
}

void ActionHotspotEnable::AssignValues(ParameterList* parameters) {
    runtimeHotspot_ = target.Resolve(parameters);
}

float ActionHotspotEnable::Run() {
    Hotspot* hotspot = runtimeHotspot_.Get();
    if (!hotspot) {
        LogWarning("No Hotspot to enable or disable.");
        return 0.0f;
    }
    // The list is completed before anything is switched, so TurnOn and TurnOff do not run in the
    // middle of the tree search.
    std::vector<Hotspot*> affected{hotspot};
    if (affectChildren) {
        std::vector<Hotspot*> below;
        hotspot->GetSceneObject().GetComponentsInChildren(below, true);
        for (Hotspot* child : below) {
            // The starting hotspot is already first in the list. If the search returns it as well,
            // this test keeps it from being switched twice.
            if (child != hotspot)
                affected.push_back(child);
        }
    }
    for (Hotspot* each : affected) {
        if (changeType == HotspotChangeType::Enable)
            each->TurnOn();
        else
            each->TurnOff();
    }
    return 0.0f;
}

void ActionHotspotEnable::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    target.VisitFields(v);
    v.Field("affectChildren", affectChildren);
    v.Field("changeType", changeType);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::HotspotChangeType>::Names() {
    static constexpr EnumName names[] = {{0, "Enable"}, {1, "Disable"}};
    return names;
}
}  // namespace Engine
