#pragma once
// The easings of timed moves (moveables, camera moves and transitions) and the kinds of change a
// transform Action makes. Interpolate turns the time since a move began into the blend weight w:
// 0 at the start, 1 at the end (Curved eases in and out on a sine; CustomCurve reads the curve,
// whose values may leave 0..1). A duration of 0 or less gives 1 at once.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tavo {

enum class MoveMethod : int { Linear = 0, Smooth = 1, Curved = 2, EaseIn = 3, EaseOut = 4, CustomCurve = 5 };

enum class TransformType : int { Translate = 0, Rotate = 1, Scale = 2, CopyMarker = 3 };

// The weight of a move that started at startTime (game seconds) and lasts duration, now.
// `curve` is read only for CustomCurve (nullptr there gives Linear).
float Interpolate(double startTime, float duration, MoveMethod method, const Engine::AnimationCurve* curve,
                  double now);

// The ordinary blend for 0 <= w <= 1; beyond it extrapolates.
Engine::Vector3 MotionLerp(const Engine::Vector3& from, const Engine::Vector3& to, float w);
// Spherical for 0 <= w <= 1; beyond it the Euler angles are extrapolated.
Engine::Quaternion MotionLerp(const Engine::Quaternion& from, const Engine::Quaternion& to, float w);

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MoveMethod> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "Linear"}, {1, "Smooth"},  {2, "Curved"},
                                             {3, "EaseIn"}, {4, "EaseOut"}, {5, "CustomCurve"}};
        return names;
    }
};
template <>
struct EnumTraits<Tavo::TransformType> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {
            {0, "Translate"}, {1, "Rotate"}, {2, "Scale"}, {3, "CopyMarker"}};
        return names;
    }
};
}  // namespace Engine
