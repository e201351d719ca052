/*
 * Turns elapsed time into an eased weight, and blends positions or rotations by such a weight.
 */
#include "tavo/kernel/MotionTypes.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace Tavo {

float Interpolate(double startTime, float duration, MoveMethod method, const Engine::AnimationCurve* curve,
                  double now) {
    // The negated test also catches a NaN duration, and it keeps zero out of the division below.
    if (!(duration > 0.0f))
        return 1.0f;
    // Start 10, duration 4, now 11 gives t = 0.25: EaseIn returns 0.0625, EaseOut 0.4375.
    const float t = Engine::MathUtil::Clamp01(static_cast<float>((now - startTime) / duration));
    switch (method) {
        case MoveMethod::Linear:
            return t;
        case MoveMethod::Smooth:
            return t * t * (3.0f - 2.0f * t);
        case MoveMethod::Curved:
            return 0.5f - 0.5f * std::cos(t * Engine::MathUtil::Pi);
        case MoveMethod::EaseIn:
            return t * t;
        case MoveMethod::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case MoveMethod::CustomCurve:
            return curve && !curve->keys.empty() ? curve->Evaluate(t) : t;
    }
    return t;
}

Engine::Vector3 MotionLerp(const Engine::Vector3& from, const Engine::Vector3& to, float w) {
    return Engine::Vector3::LerpUnclamped(from, to, w);
}

Engine::Quaternion MotionLerp(const Engine::Quaternion& from, const Engine::Quaternion& to, float w) {
    if (w >= 0.0f && w <= 1.0f)
        return Engine::Quaternion::Slerp(from, to, w);
    // Each angle is extended on its own: one going from 0 to 90 reaches 108 at w = 1.2.
    return Engine::Quaternion::Euler(Engine::Vector3::LerpUnclamped(from.EulerAngles(), to.EulerAngles(), w));
}

}  // namespace Tavo
