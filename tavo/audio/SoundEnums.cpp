#include "tavo/audio/SoundEnums.h"

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::SoundType>::Names() {
    static constexpr EnumName names[] = {{0, "SFX"}, {1, "Music"}, {2, "Other"}, {3, "Speech"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::FadeType>::Names() {
    static constexpr EnumName names[] = {{0, "fadeIn"}, {1, "fadeOut"}};
    return names;
}

}  // namespace Engine
