#pragma once
// Easing functions: each maps a tween's linear progress t (0..1) to the eased progress. Every one
// gives 0 at t = 0 and 1 at t = 1; the back easings overshoot (below 0 or above 1) in between.
// Content names them by the enum names below ("OutBounce"); DefaultEase is what a tween uses when
// none is given.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Engine {

enum class Ease : int {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    OutQuint = 7,
    InBack = 8,
    OutBack = 9,
    OutBounce = 10,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress; t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);

template <>
struct EnumTraits<Ease> {
    static std::span<const EnumName> Names();
};

}  // namespace Engine
