/*
 * Gives LockType its text names, each paired with its enum value.
 */
#include "tavo/actions/library/engine/LockType.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::LockType>::Names() {
    static constexpr EnumName names[] = {{0, "Enabled"}, {1, "Disabled"}, {2, "NoChange"}};
    return names;
}
}  // namespace Engine
