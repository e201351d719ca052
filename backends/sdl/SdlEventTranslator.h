#pragma once
// Turns SDL events into engine input events, and reports the window events the platform acts on.
//
// Coordinates: SDL counts window pixels from the top-left corner; the engine from the bottom-left
// (see InputEvents.h), so y is flipped against the window height given with SetWindowSize. Touch
// positions arrive normalised to the window (0..1) and are scaled to its pixels.
//
// Mouse events pass through MouseTouchEmulation, so the left button is also touch finger
// MouseTouchEmulation::kFingerId (0). Real fingers get the smallest free ID from 1 up, held for
// the life of their touch and freed when it ends, so they never collide with the mouse's touch.
// The copies SDL makes of one device's input for the other (mouse events made from touches, touch
// events made from the mouse) are dropped: the emulation already covers the mouse, and a real
// touch is reported once, as a touch.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/input/MouseTouchEmulation.h"

union SDL_Event;

namespace Engine {

// What the platform should do about an event besides feeding input.
struct SdlWindowSignal {
    bool quit = false;     // the user closed the window or the system asked the program to end
    bool resized = false;  // the window now has the size given by width x height (pixels)
    int width = 0;
    int height = 0;
};

class SdlEventTranslator {
public:
    // The window's size in pixels (at least 1 x 1); a resize event updates it by itself.
    SdlEventTranslator(int windowWidth, int windowHeight);

    void SetWindowSize(int width, int height);
    int WindowWidth() const { return width_; }
    int WindowHeight() const { return height_; }

    // Appends the engine events `event` stands for to `out` (none for events the engine does not
    // report, such as key repeats or unknown keys) and returns what the window should do.
    SdlWindowSignal Translate(const SDL_Event& event, std::vector<InputEvent>& out);

    // The engine finger ID held now by SDL finger `finger` of touch device `device`, or -1 when
    // that finger is not down.
    int FingerIdOf(std::int64_t device, std::int64_t finger) const;

private:
    Vector2 WindowPoint(float x, float y) const;
    Vector2 TouchPoint(float x, float y) const;
    int TakeFingerId(std::int64_t device, std::int64_t finger);
    void CancelAllTouches(std::vector<InputEvent>& out);

    int width_;
    int height_;
    MouseTouchEmulation emulation_;
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;  // (device, finger) -> engine ID
};

}  // namespace Engine
