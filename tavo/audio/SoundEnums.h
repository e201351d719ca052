#pragma once
// The data names of the sound enumerations.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/EventTypes.h"

namespace Tavo {
enum class FadeType : int { fadeIn = 0, fadeOut = 1 };
}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SoundType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::FadeType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
