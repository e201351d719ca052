/*
 * Pairs SoundType numbers with the names that stand for them in data.
 */
#include "tavo/audio/SoundEnums.h"

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::SoundType>::Names() {
    static constexpr EnumName names[] = {{0, "SFX"}, {1, "Music"}, {2, "Other"}, {3, "Speech"}};
    return names;
}

}  // namespace Engine
