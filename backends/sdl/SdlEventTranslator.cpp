/*
 * Turns one SDL event at a time into engine input events appended to a caller's vector, and hands
 * quit and resize back as a return value. Mouse moves and buttons go through the mouse-to-touch
 * emulation, while wheel, keys, text and real fingers are appended directly. Two pieces of state
 * shape the results: the window size, which every pointer position is flipped against, and the map
 * of held fingers, which is filled on finger down and emptied on finger up or focus loss. The size
 * therefore has to be current before positions are translated.
 */
#include "backends/sdl/SdlEventTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "backends/sdl/SdlKeyMap.h"

namespace Engine {

namespace {

// SDL numbers buttons 1 left, 2 middle, 3 right; the engine 0 left, 1 right, 2 middle.
std::optional<int> EngineButton(std::uint8_t sdlButton) {
    // Buttons beyond these three yield no value, and Translate then drops the event.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlEventTranslator::SdlEventTranslator(int windowWidth, int windowHeight) {
    SetWindowSize(windowWidth, windowHeight);
}

// A minimised or zero-sized window counts as 1 x 1, so the height - 1 and width - 1 used for
// positions never go negative.
void SdlEventTranslator::SetWindowSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

Vector2 SdlEventTranslator::WindowPoint(float x, float y) const {
    // Pixel row 0 at the top becomes row height - 1, so both count whole pixels.
    return Vector2(x, static_cast<float>(height_ - 1) - y);
}

// Scaling by size - 1 puts 1.0 on the last pixel instead of one past it. In an 800 x 600 window
// the touch (1.0, 0.0) becomes (799, 0) from the top and then (799, 599) in engine rows. Clamping
// first keeps a touch reported slightly outside the window on its edge.
Vector2 SdlEventTranslator::TouchPoint(float x, float y) const {
    const float nx = std::clamp(x, 0.0f, 1.0f);
    const float ny = std::clamp(y, 0.0f, 1.0f);
    return WindowPoint(nx * static_cast<float>(width_ - 1), ny * static_cast<float>(height_ - 1));
}

int SdlEventTranslator::FingerIdOf(std::int64_t device, std::int64_t finger) const {
    const auto found = fingers_.find({device, finger});
    return found == fingers_.end() ? -1 : found->second;
}

// Counts up from the first number after the mouse's finger until no held touch uses it. With 1 and
// 3 held the new finger gets 2. The caller checks first that the finger has no ID, since a second
// call would replace the one it holds.
int SdlEventTranslator::TakeFingerId(std::int64_t device, std::int64_t finger) {
    int id = MouseTouchEmulation::kFingerId + 1;
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& held) { return held.second == id; })) {
        ++id;
    }
    fingers_[{device, finger}] = id;
    return id;
}

// Once the map is empty, later motion or up events of these fingers find no ID and are ignored, so
// no touch gets a second ending. Such a finger is reported again only after a new finger down.
void SdlEventTranslator::CancelAllTouches(std::vector<InputEvent>& out) {
    for (const auto& [sdlFinger, id] : fingers_) {
        out.push_back(InputEvents::TouchCancel{id});
    }
    fingers_.clear();
}

SdlWindowSignal SdlEventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    SdlWindowSignal signal;
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            signal.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SetWindowSize(event.window.data1, event.window.data2);
                // Reports the stored size, not the event's, so the caller also sees the minimum of
                // 1 x 1.
                signal = {false, true, width_, height_};
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Fingers lifted while another window has focus are never reported.
                CancelAllTouches(out);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                emulation_.Feed(InputEvents::PointerMove{WindowPoint(static_cast<float>(event.motion.x),
                                                                     static_cast<float>(event.motion.y))},
                                out);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const std::optional<int> button = EngineButton(event.button.button);
            // Both events of a pair pass the same test, so a press that was dropped has its
            // release dropped too.
            if (event.button.which == SDL_TOUCH_MOUSEID || !button) {
                break;
            }
            const Vector2 at =
                WindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                emulation_.Feed(InputEvents::PointerDown{*button, at}, out);
            } else {
                emulation_.Feed(InputEvents::PointerUp{*button, at}, out);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports its amounts with the opposite sign, so multiplying by -1
                // gives both kinds one meaning: a flipped y of -2 becomes 2.
                const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                out.push_back(InputEvents::Wheel{Vector2(event.wheel.preciseX, event.wheel.preciseY) * sign});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<Key> key = KeyFromSdlKeycode(event.key.keysym.sym);
            // A key held down gives a single KeyDown, as SDL marks the repeats with a non-zero
            // count.
            if (event.key.repeat != 0 || !key) {
                break;
            }
            if (event.type == SDL_KEYDOWN) {
                out.push_back(InputEvents::KeyDown{*key});
            } else {
                out.push_back(InputEvents::KeyUp{*key});
            }
            break;
        }
        case SDL_TEXTINPUT:
            out.push_back(InputEvents::Text{event.text.text});
            break;
        case SDL_FINGERDOWN:
            // A second down for a finger already held is ignored, which keeps the ID of the
            // running touch.
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID &&
                FingerIdOf(event.tfinger.touchId, event.tfinger.fingerId) < 0) {
                out.push_back(
                    InputEvents::TouchDown{TakeFingerId(event.tfinger.touchId, event.tfinger.fingerId),
                                           TouchPoint(event.tfinger.x, event.tfinger.y)});
            }
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = FingerIdOf(event.tfinger.touchId, event.tfinger.fingerId);
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || id < 0) {
                break;
            }
            const Vector2 at = TouchPoint(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERMOTION) {
                out.push_back(InputEvents::TouchMove{id, at});
            } else {
                out.push_back(InputEvents::TouchUp{id, at});
                // Erased only after the TouchUp is queued with its ID. From here the number is
                // free for the next finger that goes down.
                fingers_.erase({event.tfinger.touchId, event.tfinger.fingerId});
            }
            break;
        }
        default:
            break;
    }
    return signal;
}

}  // namespace Engine
