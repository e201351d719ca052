/*
 * Evaluates the shared comparison conditions and supplies the name tables of the condition enums.
 * Each table pairs an enumerator's integer with its name, so a new or renumbered enumerator needs
 * its table changed as well.
 */
#include "tavo/actions/ActionConditions.h"

#include "engine/math/MathUtil.h"

namespace Tavo {

bool CompareInts(int value, IntCondition condition, int other) {
    switch (condition) {
        case IntCondition::EqualTo:
            return value == other;
        case IntCondition::NotEqualTo:
            return value != other;
        case IntCondition::LessThan:
            return value < other;
        case IntCondition::MoreThan:
            return value > other;
    }
    // Reached when condition holds a number outside the enum, which a cast from a stored integer
    // can produce; such a comparison counts as false.
    return false;
}

bool CompareFloats(float value, IntCondition condition, float other) {
    switch (condition) {
        case IntCondition::EqualTo:
            // Rounding can leave two results that should be equal a few bits apart, so an exact
            // test would miss them.
            return Engine::MathUtil::Approximately(value, other);
        case IntCondition::NotEqualTo:
            return !Engine::MathUtil::Approximately(value, other);
        case IntCondition::LessThan:
            // The ordering tests use no tolerance, so a value just below other can satisfy both
            // EqualTo and LessThan.
            return value < other;
        case IntCondition::MoreThan:
            return value > other;
    }
    return false;
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::IntCondition>::Names() {
    // The array is static because the returned span only points at it and must stay valid after
    // the call.
    static constexpr EnumName names[] = {{0, "EqualTo"}, {1, "NotEqualTo"}, {2, "LessThan"}, {3, "MoreThan"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::BoolValue>::Names() {
    static constexpr EnumName names[] = {{0, "False"}, {1, "True"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::BoolCondition>::Names() {
    static constexpr EnumName names[] = {{0, "EqualTo"}, {1, "NotEqualTo"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::VectorCondition>::Names() {
    static constexpr EnumName names[] = {{0, "EqualTo"}, {1, "MagnitudeGreaterThan"}};
    return names;
}

}  // namespace Engine
