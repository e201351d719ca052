#pragma once
// Lets a mouse drive the game's touch path: a desktop backend passes every polled event through
// Feed, which forwards it and adds the touch the left button stands for.
//
// The left button is finger kFingerId: it begins on press, moves while held (InputState makes it
// Moved or Stationary depending on whether the pointer moved that frame), and ends on release.
// The right button stays mouse button 1 only; no second touch or long press is made for it, so the
// secondary action is read from the mouse on desktops.
//
// Because the touches are added before the events reach InputState, a recording of the fed events
// replays the same touches without the emulation.

#include <vector>

#include "engine/input/InputEvents.h"

namespace Engine {

class MouseTouchEmulation {
public:
    static constexpr int kFingerId = 0;

    explicit MouseTouchEmulation(bool enabled = true) : enabled_(enabled) {}

    // Takes effect at the next press: a touch already begun still moves and ends with the button.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // Appends the event to out, followed by its emulated touch event when there is one.
    void Feed(const InputEvent& event, std::vector<InputEvent>& out);

private:
    bool enabled_ = true;
    bool leftHeld_ = false;
};

}  // namespace Engine
