#pragma once
// Whether a fade brings something in or takes it away; menus and sounds share it. The values are
// stored in content.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

enum class FadeType : int { fadeIn = 0, fadeOut = 1 };

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::FadeType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
