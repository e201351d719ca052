#pragma once
// The camera subsystem's enumerations. Their integer values are stored in content and saves.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// NormalSnap: the view follows the attached camera; NormalTransition: it blends from the previous.
enum class MainCameraMode : int { NormalSnap = 0, NormalTransition = 1 };
enum class MoveMethod : int { Linear = 0, Smooth = 1, Curved = 2, EaseIn = 3, EaseOut = 4, CustomCurve = 5 };
enum class CameraShakeEffect : int { Translate = 0, Rotate = 1, TranslateAndRotate = 2 };
// What a fade does while the game is paused.
enum class CameraFadePauseBehaviour : int { Cancel = 0, Hold = 1, Hide = 2, Continue = 3 };
enum class CameraSplitOrientation : int { Horizontal = 0, Vertical = 1, Overlay = 2 };
// Where the aspect-ratio bars lie: Horizontal above and below, Vertical left and right.
enum class BorderOrientation : int { Horizontal = 0, Vertical = 1 };

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MainCameraMode> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::MoveMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::CameraShakeEffect> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::CameraFadePauseBehaviour> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::CameraSplitOrientation> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::BorderOrientation> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
