/*
 * Holds handles to the enabled toggles that joined and switches the others off when one reports
 * being on. Toggles call in from their enable, disable and set code, and the group answers through
 * SetIsOn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/Toggle.h"

namespace Engine {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Handle<Toggle>& handle : toggles_) {
        Toggle* toggle = handle.Get();
        if (toggle && toggle->IsActiveAndEnabled() && toggle->isOn)
            on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    // Listeners run inside SetIsOn and may enable or disable toggles, which edits the member list,
    // so the loop walks a copy.
    const std::vector<Handle<Toggle>> members = toggles_;
    for (const Handle<Toggle>& handle : members) {
        if (Toggle* toggle = handle.Get())
            toggle->SetIsOn(false);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    const Handle<Toggle> handle(&toggle);
    // Registering twice keeps a single entry.
    if (std::find(toggles_.begin(), toggles_.end(), handle) == toggles_.end())
        toggles_.push_back(handle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    const Handle<Toggle> handle(&toggle);
    // Also sweeps out handles whose toggle is gone.
    std::erase_if(toggles_,
                  [&handle](const Handle<Toggle>& member) { return member == handle || !member.Get(); });
}

// Cannot loop back, because a toggle reports to its group only when turning on, and this only
// turns toggles off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    const std::vector<Handle<Toggle>> members = toggles_;
    for (const Handle<Toggle>& handle : members) {
        Toggle* other = handle.Get();
        if (other && other != &toggle && other->isOn)
            other->SetIsOn(false);
    }
}

void ToggleGroup::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("allowSwitchOff", allowSwitchOff);
}

}  // namespace Engine
