#pragma once
// ActionHotspotEnable ("Hotspot: Enable or disable"): turns a hotspot on or off (with its events),
// and with affectChildren every other hotspot below it in the object tree. Instant.
//
//     {"type": "ActionHotspotEnable", "hotspot": "Room/Door", "changeType": "Disable"}

#include "tavo/actions/Action.h"
#include "tavo/actions/library/hotspot/HotspotActionTarget.h"

namespace Tavo {

enum class HotspotChangeType : int { Enable = 0, Disable = 1 };

class ActionHotspotEnable final : public Action {
public:
    HotspotActionTarget target;
    bool affectChildren = false;
    HotspotChangeType changeType = HotspotChangeType::Enable;

    ActionHotspotEnable();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override { Run(); }
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Hotspot> runtimeHotspot_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::HotspotChangeType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
