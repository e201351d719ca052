#pragma once
// The choices of the sound Actions.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {
enum class SoundAction : int { Play = 0, FadeIn = 1, FadeOut = 2, Stop = 3 };
enum class MusicAction : int { Play = 0, Stop = 1, Crossfade = 2, ResumeLastStopped = 3 };
}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SoundAction> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::MusicAction> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
