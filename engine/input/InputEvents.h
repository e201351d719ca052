#pragma once
// The backend-neutral input events a backend (window, headless script, replay) feeds to InputState.
// Positions are in screen pixels with the origin at the bottom-left corner of the screen; backends
// whose windows count from the top flip y before making an event.

#include <string>
#include <variant>

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

namespace Engine {

namespace InputEvents {

// Mouse buttons: 0 left, 1 right, 2 middle; other buttons are ignored by InputState.
struct PointerDown {
    int button = 0;
    Vector2 position;
};
struct PointerMove {
    Vector2 position;
};
struct PointerUp {
    int button = 0;
    Vector2 position;
};

// Finger IDs are small integers chosen by the backend, stable for the life of one touch.
struct TouchDown {
    int fingerId = 0;
    Vector2 position;
};
struct TouchMove {
    int fingerId = 0;
    Vector2 position;
};
struct TouchUp {
    int fingerId = 0;
    Vector2 position;
};
// The system took the touch away (e.g. a notification covered the screen): no release at a point.
struct TouchCancel {
    int fingerId = 0;
};

// Backends drop key repeats; a KeyDown for a key already held is ignored anyway.
struct KeyDown {
    Key key = Key::Space;
};
struct KeyUp {
    Key key = Key::Space;
};

// Scroll amount in wheel steps; positive y scrolls away from the user (up), positive x to the right.
struct Wheel {
    Vector2 delta;
};

// Text the user typed, UTF-8 (may be several characters, e.g. from an input method).
struct Text {
    std::string utf8;
};

}  // namespace InputEvents

using InputEvent = std::variant<InputEvents::PointerDown, InputEvents::PointerMove, InputEvents::PointerUp,
                                InputEvents::TouchDown, InputEvents::TouchMove, InputEvents::TouchUp,
                                InputEvents::TouchCancel, InputEvents::KeyDown, InputEvents::KeyUp,
                                InputEvents::Wheel, InputEvents::Text>;

}  // namespace Engine
