/*
 * Supplies the name tables that pair each camera enumeration's integer values with text for the
 * engine's reflection. The numbers must match the enumerators in the header, because both are
 * written by hand and nothing here compares them.
 */
#include "tavo/camera/CameraEnums.h"

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::MainCameraMode>::Names() {
    // The table is static because the returned span only points at it; a local array would be gone
    // once the function returns. The same holds for the tables below.
    static constexpr EnumName names[] = {{0, "NormalSnap"}, {1, "NormalTransition"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::MoveMethod>::Names() {
    static constexpr EnumName names[] = {{0, "Linear"}, {1, "Smooth"},  {2, "Curved"},
                                         {3, "EaseIn"}, {4, "EaseOut"}, {5, "CustomCurve"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::CameraShakeEffect>::Names() {
    static constexpr EnumName names[] = {{0, "Translate"}, {1, "Rotate"}, {2, "TranslateAndRotate"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::CameraFadePauseBehaviour>::Names() {
    static constexpr EnumName names[] = {{0, "Cancel"}, {1, "Hold"}, {2, "Hide"}, {3, "Continue"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::CameraSplitOrientation>::Names() {
    static constexpr EnumName names[] = {{0, "Horizontal"}, {1, "Vertical"}, {2, "Overlay"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::BorderOrientation>::Names() {
    static constexpr EnumName names[] = {{0, "Horizontal"}, {1, "Vertical"}};
    return names;
}

}  // namespace Engine
