#pragma once
// The keyboard keys the engine reports, and their stable lowercase names used in content and replays.

#include <optional>
#include <string_view>

namespace Engine {

// Not saved by value: data and replays refer to keys by KeyName.
// clang-format off
enum class Key : int {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Up, Down, Left, Right,
    Space, Return, Escape, Backspace, Tab,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// "a".."z", "0".."9" (number row), "keypad0".."keypad9", "up", "down", "left", "right", "space",
// "return", "escape", "backspace", "tab", "leftshift", "rightshift", "leftctrl", "rightctrl",
// "leftalt", "rightalt", "f1".."f12". Key::Count gives "".
std::string_view KeyName(Key key);

// The key with exactly that name (case-sensitive, lowercase); empty when there is none.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Engine
