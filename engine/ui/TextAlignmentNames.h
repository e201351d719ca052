#pragma once
// Content names for TextAlignment ("UpperLeft" ... "LowerRight"), for the fields that use it.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/DrawList.h"

namespace Engine {

template <>
struct EnumTraits<TextAlignment> {
    static std::span<const EnumName> Names();
};

}  // namespace Engine
