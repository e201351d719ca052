#pragma once
// Where an authored list that hotspots and conversations run lives. The values are stored in
// content and saves.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

enum class InteractionSource : int { InScene = 0, AssetFile = 1, CustomScript = 2 };

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::InteractionSource> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
