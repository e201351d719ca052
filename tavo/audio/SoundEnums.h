#pragma once
// The data names of the sound enumerations.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/FadeType.h"

namespace Engine {
template <>
struct EnumTraits<Tavo::SoundType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
