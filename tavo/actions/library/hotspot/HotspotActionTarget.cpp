/*
 * Finds the hotspot and the button for the hotspot actions, so that they share one lookup and one
 * range check.
 */
#include "tavo/actions/library/hotspot/HotspotActionTarget.h"

namespace Tavo {

Hotspot* HotspotActionTarget::Resolve(ParameterList* parameters) const {
    return Action::AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot.Get());
}

void HotspotActionTarget::VisitFields(Engine::FieldVisitor& v) {
    v.Field("parameterID", parameterID);
    v.Field("constantID", constantID);
    v.Field("hotspot", hotspot);
}

Button* HotspotActionButton(Hotspot& hotspot, InteractionType type, int number, bool& outOfRange) {
    outOfRange = false;
    if (type == InteractionType::Examine)
        return &hotspot.lookButton;
    // Bound by reference because the returned pointer leads into this list; do not keep it once
    // the list may change. With two buttons, 0 and 1 are valid, while -1 and 2 give nullptr.
    std::vector<Button>& buttons = type == InteractionType::Use ? hotspot.useButtons : hotspot.invButtons;
    if (number < 0 || number >= static_cast<int>(buttons.size())) {
        outOfRange = true;
        return nullptr;
    }
    return &buttons[static_cast<std::size_t>(number)];
}

}  // namespace Tavo
