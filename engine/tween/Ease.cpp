/*
 * Maps progress from 0 to 1 onto eased progress using one formula per curve, each starting at 0
 * and ending at 1 up to rounding. Progress is clamped first, but the result is not.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace Engine {
namespace {

constexpr float kEaseBackOvershoot = 1.70158f;

float EaseOutBounceCurve(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1 / d1)
        return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// The numbers must match the Ease values.
constexpr EnumName kEaseNames[] = {
    {0, "Linear"},    {1, "InSine"},   {2, "OutSine"}, {3, "InOutSine"}, {4, "InQuad"},     {5, "OutQuad"},
    {6, "InOutQuad"}, {7, "OutQuint"}, {8, "InBack"},  {9, "OutBack"},   {10, "OutBounce"},
};

}  // namespace

float Evaluate(Ease ease, float t) {
    t = MathUtil::Clamp01(t);
    constexpr float halfPi = MathUtil::Pi / 2;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * halfPi);
        case Ease::OutSine:
            return std::sin(t * halfPi);
        case Ease::InOutSine:
            return -(std::cos(MathUtil::Pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // Two half-parabolas meeting at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        // Dips below 0 before rising, to about -0.088 at t = 0.5, so callers must accept values
        // outside 0 to 1.
        case Ease::InBack: {
            constexpr float c3 = kEaseBackOvershoot + 1;
            return c3 * t * t * t - kEaseBackOvershoot * t * t;
        }
        // The mirror image of InBack: it passes 1 and comes back, with about 1.088 at t = 0.5.
        case Ease::OutBack: {
            constexpr float c3 = kEaseBackOvershoot + 1;
            const float u = t - 1;
            return 1 + c3 * u * u * u + kEaseBackOvershoot * u * u;
        }
        case Ease::OutBounce:
            return EaseOutBounceCurve(t);
    }
    return t;  // an unknown value read from data behaves as linear
}

std::span<const EnumName> EnumTraits<Ease>::Names() {
    return kEaseNames;
}

}  // namespace Engine
