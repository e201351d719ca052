/*
 * Supplies the names of the sound enums' values; each number here must match its enumerator in the
 * header.
 */
#include "tavo/actions/library/sound/SoundActionEnums.h"

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::SoundAction>::Names() {
    // Static storage keeps the returned span valid after the call.
    static constexpr EnumName names[] = {{0, "Play"}, {1, "FadeIn"}, {2, "FadeOut"}, {3, "Stop"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::MusicAction>::Names() {
    static constexpr EnumName names[] = {
        {0, "Play"}, {1, "Stop"}, {2, "Crossfade"}, {3, "ResumeLastStopped"}};
    return names;
}

}  // namespace Engine
