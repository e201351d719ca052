/*
 * Turns the integers of the navigation enums into names, through NavigationMethodName for engine
 * class names and through the EnumTraits tables for reflection.
 */
#include "tavo/navigation/NavigationEnums.h"

namespace Tavo {

// NavigationManager appends the result to "NavigationEngine_", so 2 leads to the class
// NavigationEngine_PolygonCollider. Changing a string here changes which class is looked up.
const char* NavigationMethodName(int method) {
    switch (method) {
        case 0:
            return "EngineNavigation";
        case 1:
            return "meshCollider";
        case 2:
            return "PolygonCollider";
        case 3:
            return "Custom";
        default:
            return "";
    }
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::Tavo_NavigationMethod>::Names() {
    // Static storage keeps the returned span valid after the call; a plain local array would leave
    // it dangling. The tables below rely on the same.
    static constexpr EnumName names[] = {
        {0, "EngineNavigation"}, {1, "meshCollider"}, {2, "PolygonCollider"}, {3, "Custom"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::CharacterEvasion>::Names() {
    static constexpr EnumName names[] = {{0, "None"}, {1, "OnlyStationaryCharacters"}, {2, "AllCharacters"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::CharacterEvasionPoints>::Names() {
    static constexpr EnumName names[] = {{0, "Four"}, {1, "Eight"}, {2, "Sixteen"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::PathSpeed>::Names() {
    static constexpr EnumName names[] = {{0, "Walk"}, {1, "Run"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::Tavo_PathType>::Names() {
    static constexpr EnumName names[] = {
        {0, "Loop"}, {1, "PingPong"}, {2, "ForwardOnly"}, {3, "IsRandom"}, {4, "ReverseOnly"}};
    return names;
}

}  // namespace Engine
