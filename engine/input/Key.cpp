/*
 * Converts between Key values and their names through one table indexed by the enum's value. The
 * table must therefore list names in the enum's order: the static_assert catches a wrong count,
 * but not two swapped entries.
 */
#include "engine/input/Key.h"

#include <iterator>

namespace Engine {

namespace {

// clang-format off
constexpr std::string_view kKeyNames[] = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "keypad0", "keypad1", "keypad2", "keypad3", "keypad4",
    "keypad5", "keypad6", "keypad7", "keypad8", "keypad9",
    "up", "down", "left", "right",
    "space", "return", "escape", "backspace", "tab",
    "leftshift", "rightshift", "leftctrl", "rightctrl", "leftalt", "rightalt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
// clang-format on
static_assert(std::size(kKeyNames) == kKeyCount, "one name per key");

}  // namespace

// Key::Count and values outside the enum give an empty view instead of reading past the table.
std::string_view KeyName(Key key) {
    const int index = static_cast<int>(key);
    return index >= 0 && index < kKeyCount ? kKeyNames[index] : std::string_view{};
}

// A linear search, so the cost grows with the table's length.
std::optional<Key> KeyFromName(std::string_view name) {
    for (int index = 0; index < kKeyCount; ++index) {
        if (kKeyNames[index] == name) {
            return static_cast<Key>(index);
        }
    }
    return std::nullopt;
}

}  // namespace Engine
