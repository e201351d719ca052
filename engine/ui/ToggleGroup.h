#pragma once
// Keeps at most one of its toggles on (see Toggle.h). Toggles join by naming the group in their
// "group" field and count while they are enabled on active objects.
//
// Fields: "allowSwitchOff" (default false: a click on the toggle that is on keeps it on).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    // Data fields.
    bool allowSwitchOff = false;

    // The enabled member toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    // Turns every member off (without regard to allowSwitchOff), notifying as SetIsOn does.
    void SetAllTogglesOff();

    // Membership, kept by the toggles themselves.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns the members other than `toggle` off.
    void NotifyToggleOn(Toggle& toggle);

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace Engine
