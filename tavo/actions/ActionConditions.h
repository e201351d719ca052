#pragma once
// The comparison enums that check Actions share. Integer values are stored in content.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

enum class IntCondition : int { EqualTo = 0, NotEqualTo = 1, LessThan = 2, MoreThan = 3 };
enum class BoolValue : int { False = 0, True = 1 };
enum class BoolCondition : int { EqualTo = 0, NotEqualTo = 1 };
enum class VectorCondition : int { EqualTo = 0, MagnitudeGreaterThan = 1 };

// The integer comparison: EqualTo / NotEqualTo exact, LessThan value < other, MoreThan value > other.
bool CompareInts(int value, IntCondition condition, int other);
// The same with approximate equality for EqualTo and NotEqualTo.
bool CompareFloats(float value, IntCondition condition, float other);

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::IntCondition> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::BoolValue> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::BoolCondition> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::VectorCondition> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
