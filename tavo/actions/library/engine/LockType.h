#pragma once
// LockType: how an Action sets a system switch. Enabled turns the system on, Disabled off, and
// NoChange leaves it as it is. The integer values are stored in content.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

enum class LockType : int { Enabled = 0, Disabled = 1, NoChange = 2 };

// Calls set(true) for Enabled and set(false) for Disabled; nothing for NoChange.
template <class Set>
void ApplyLock(LockType lock, Set&& set) {
    if (lock != LockType::NoChange)
        set(lock == LockType::Enabled);
}

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::LockType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
