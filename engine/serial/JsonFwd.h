#pragma once
// The light forward declaration of the JSON value type, for public headers. Include
// "engine/serial/Json.h" (the full library) only from .cpp files.

#include <nlohmann/json_fwd.hpp>

namespace Engine {
// Objects keep their keys in insertion order, so written files follow field declaration order.
using Json = nlohmann::ordered_json;
}  // namespace Engine
