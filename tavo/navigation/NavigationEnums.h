#pragma once
// The enumerations of navigation; their integers are saved and must not change.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// The scene's navigation method (SceneSettings::navigationMethod). 0 is the game engine's own 3D
// navigation, which this engine does not have.
enum class Tavo_NavigationMethod : int {
    EngineNavigation = 0,
    meshCollider = 1,
    PolygonCollider = 2,
    Custom = 3
};
enum class CharacterEvasion : int { None = 0, OnlyStationaryCharacters = 1, AllCharacters = 2 };
enum class CharacterEvasionPoints : int { Four = 0, Eight = 1, Sixteen = 2 };
enum class PathSpeed : int { Walk = 0, Run = 1 };
enum class Tavo_PathType : int { Loop = 0, PingPong = 1, ForwardOnly = 2, IsRandom = 3, ReverseOnly = 4 };

// The name of a navigation method as it appears in engine class names ("" for an unknown value).
const char* NavigationMethodName(int method);

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::Tavo_NavigationMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::CharacterEvasion> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::CharacterEvasionPoints> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::PathSpeed> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::Tavo_PathType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
