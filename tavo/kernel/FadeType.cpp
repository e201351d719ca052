/*
 * Pairs the two FadeType values with the names reflection sees for them.
 */
#include "tavo/kernel/FadeType.h"

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::FadeType>::Names() {
    static constexpr EnumName names[] = {{0, "fadeIn"}, {1, "fadeOut"}};
    return names;
}

}  // namespace Engine
