#pragma once
// The player's enumerations; their integers are saved and must not change.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// Forced walking or running of the player.
enum class PlayerMoveLock : int { Free = 0, AlwaysWalk = 1, AlwaysRun = 2, NoChange = 3 };

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::PlayerMoveLock> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {
            {0, "Free"}, {1, "AlwaysWalk"}, {2, "AlwaysRun"}, {3, "NoChange"}};
        return names;
    }
};
}  // namespace Engine
