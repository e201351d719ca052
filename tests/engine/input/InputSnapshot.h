/*
 * Turns an input state into text by reading its getters in a fixed order: touches, mouse position,
 * buttons, keys, wheel, typed text. Parts with nothing to report are left out, except the mouse
 * position, so a quiet frame is just "mouse (0,0)". Tests compare the result literally, so a
 * changed separator or order breaks their expected strings.
 */
#pragma once
// A readable one-line picture of an InputState, so tests can compare whole frames at once.

#include <sstream>
#include <string>

#include "engine/input/InputState.h"

namespace Engine::Testing {

inline const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    // Reached only by a value that is none of the enumerators; with no default label, compilers
    // can still warn about an unhandled phase.
    return "?";
}

inline std::string Snapshot(const InputState& state) {
    // Default stream formatting keeps six significant digits, so 12.1f prints as 12.1 and smaller
    // float errors don't show.
    std::ostringstream out;
    for (const Touch& touch : state.Touches()) {
        out << "touch " << touch.fingerId << ' ' << PhaseName(touch.phase) << " (" << touch.position.x << ','
            << touch.position.y << ") d(" << touch.deltaPosition.x << ',' << touch.deltaPosition.y
            << ") taps " << touch.tapCount << "; ";
    }
    out << "mouse (" << state.MousePosition().x << ',' << state.MousePosition().y << ")";
    for (int button = 0; button < kMouseButtonCount; ++button) {
        if (state.GetMouseButton(button) || state.GetMouseButtonDown(button) ||
            state.GetMouseButtonUp(button)) {
            // h is held, d went down this frame, u went up this frame; a click inside one frame
            // gives "b1du", without h.
            out << " b" << button << (state.GetMouseButton(button) ? "h" : "")
                << (state.GetMouseButtonDown(button) ? "d" : "")
                << (state.GetMouseButtonUp(button) ? "u" : "");
        }
    }
    for (int index = 0; index < kKeyCount; ++index) {
        const auto key = static_cast<Key>(index);
        if (state.GetKey(key) || state.GetKeyDown(key) || state.GetKeyUp(key)) {
            out << ' ' << KeyName(key) << (state.GetKey(key) ? "h" : "") << (state.GetKeyDown(key) ? "d" : "")
                << (state.GetKeyUp(key) ? "u" : "");
        }
    }
    if (!state.WheelDelta().ExactlyEquals(Vector2::Zero())) {
        out << " wheel (" << state.WheelDelta().x << ',' << state.WheelDelta().y << ")";
    }
    if (!state.TypedText().empty()) {
        out << " text \"" << state.TypedText() << '"';
    }
    return out.str();
}

}  // namespace Engine::Testing
