/*
 * Gives each enumeration of characters a static table that pairs its integers with names and hands
 * it out as a span through EnumTraits. The tables are static, so a returned span stays valid after
 * the call. A new enumerator needs a row here with the same integer as in its declaration.
 */
#include "tavo/characters/CharacterEnums.h"

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::CharState>::Names() {
    static constexpr EnumName names[] = {{0, "Idle"}, {1, "Custom"}, {2, "Move"}, {3, "Decelerate"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::MotionControl>::Names() {
    static constexpr EnumName names[] = {{0, "Automatic"}, {1, "JustTurning"}, {2, "Manual"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::AngleSnapping>::Names() {
    static constexpr EnumName names[] = {{0, "None"}, {1, "NinetyDegrees"}, {2, "FortyFiveDegrees"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::Tavo_2DFrameFlipping>::Names() {
    static constexpr EnumName names[] = {{0, "None"}, {1, "LeftMirrorsRight"}, {2, "RightMirrorsLeft"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::CharAnimationEngine>::Names() {
    static constexpr EnumName names[] = {{0, "SpriteClips"}, {1, "SpriteParameters"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::CharDirection>::Names() {
    // The diagonals run by side, both left ones before the right ones, as in the suffix tables of
    // Char.
    static constexpr EnumName names[] = {{0, "Up"},     {1, "Down"},     {2, "Left"},    {3, "Right"},
                                         {4, "UpLeft"}, {5, "DownLeft"}, {6, "UpRight"}, {7, "DownRight"}};
    return names;
}

}  // namespace Engine
