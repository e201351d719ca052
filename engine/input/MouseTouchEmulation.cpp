/*
 * Passes each event through and, while the left button is held, adds matching touch events after
 * it.
 */
#include "engine/input/MouseTouchEmulation.h"

namespace Engine {

void MouseTouchEmulation::Feed(const InputEvent& event, std::vector<InputEvent>& out) {
    out.push_back(event);
    if (const auto* down = std::get_if<InputEvents::PointerDown>(&event)) {
        // The leftHeld_ check keeps a repeated press from beginning a second touch.
        if (enabled_ && down->button == 0 && !leftHeld_) {
            leftHeld_ = true;
            out.push_back(InputEvents::TouchDown{kFingerId, down->position});
        }
    } else if (const auto* move = std::get_if<InputEvents::PointerMove>(&event)) {
        if (leftHeld_) {
            out.push_back(InputEvents::TouchMove{kFingerId, move->position});
        }
    } else if (const auto* up = std::get_if<InputEvents::PointerUp>(&event)) {
        // Does not look at enabled_, so disabling mid-press cannot leave the touch unfinished.
        if (up->button == 0 && leftHeld_) {
            leftHeld_ = false;
            out.push_back(InputEvents::TouchUp{kFingerId, up->position});
        }
    }
}

}  // namespace Engine
