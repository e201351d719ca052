#pragma once
// Which engine key an SDL key code stands for.

#include <cstdint>
#include <optional>

#include "engine/input/Key.h"

namespace Engine {

// `keycode` is an SDL_Keycode (the layout-dependent key symbol, so "a" is the key labelled A).
// Empty for keys the engine does not report.
std::optional<Key> KeyFromSdlKeycode(std::int32_t keycode);

}  // namespace Engine
