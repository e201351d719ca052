/*
 * Defines the states and options that steer a character's movement, facing and animation, and
 * declares an EnumTraits specialisation for each, whose Names function supplies the value names.
 * Char converts several of these enumerations to plain integers.
 */
#pragma once
// The enumerations of characters; their integers are saved and must not change.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// Custom keeps the standard clips from playing; walk and run clips need Move or Decelerate.
enum class CharState : int { Idle = 0, Custom = 1, Move = 2, Decelerate = 3 };
enum class MotionControl : int { Automatic = 0, JustTurning = 1, Manual = 2 };
// The integers double as indexes into the suffix table of SetSpriteDirection and as the values
// written to the animator's direction parameter.
enum class CharDirection : int {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpLeft = 4,
    DownLeft = 5,
    UpRight = 6,
    DownRight = 7
};
enum class AngleSnapping : int { None = 0, NinetyDegrees = 1, FortyFiveDegrees = 2 };
enum class Tavo_2DFrameFlipping : int { None = 0, LeftMirrorsRight = 1, RightMirrorsLeft = 2 };
// Which engine animates a character.
enum class CharAnimationEngine : int { SpriteClips = 0, SpriteParameters = 1 };

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::CharState> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::MotionControl> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::AngleSnapping> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::Tavo_2DFrameFlipping> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::CharAnimationEngine> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::CharDirection> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
