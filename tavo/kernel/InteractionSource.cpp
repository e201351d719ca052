/*
 * Pairs the stored InteractionSource integers with the names that reflection sees for them.
 */
#include "tavo/kernel/InteractionSource.h"

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::InteractionSource>::Names() {
    static constexpr EnumName names[] = {{0, "InScene"}, {1, "AssetFile"}, {2, "CustomScript"}};
    return names;
}

}  // namespace Engine
