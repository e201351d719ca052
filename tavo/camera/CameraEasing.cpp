/*
 * Maps the progress of a camera move to an eased weight. The timed form and the countdown form
 * first turn a clock or timer into linear progress, and a duration that is not above 0 counts as
 * finished, which avoids the division. Progress is not clamped here, so callers must keep it in
 * range if they need that.
 */
#include "tavo/camera/CameraEasing.h"

#include <cmath>
#include <numbers>

#include "engine/time/Time.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo::CameraEasing {

namespace {

// Both duration checks share this flag, so one warning covers them for the whole run.
void WarnOnceOfZeroDuration() {
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    TavoDebug::LogWarning("A camera interpolation was given a duration of 0; it is completed at once.");
}

}  // namespace

float Interpolate(float weight, MoveMethod method, const Engine::AnimationCurve* curve) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (method) {
        case MoveMethod::Linear:
            return weight;
        case MoveMethod::Smooth:
        case MoveMethod::Curved:
            // Slow at both ends: a weight of 0.25 gives about 0.146, and 0.5 gives 0.5.
            return -0.5f * (std::cos(pi * weight) - 1.0f);
        case MoveMethod::EaseIn:
            return 1.0f - std::cos(weight * pi * 0.5f);
        case MoveMethod::EaseOut:
            return std::sin(weight * pi * 0.5f);
        case MoveMethod::CustomCurve:
            if (!curve || curve->Length() == 0)
                return 1.0f;
            // With keys from time 2 to 6, a weight of 0.5 evaluates the curve at 4.
            return curve->Evaluate(curve->FirstTime() + (curve->LastTime() - curve->FirstTime()) * weight);
    }
    return weight;
}

float Interpolate(float startT, float deltaT, MoveMethod method, const Engine::AnimationCurve* curve) {
    // Written as a negation so that NaN is caught too.
    if (!(deltaT > 0.0f)) {
        WarnOnceOfZeroDuration();
        return Interpolate(1.0f, method, curve);
    }
    const float weight = (static_cast<float>(Engine::Time::GameTime()) - startT) / deltaT;
    return Interpolate(weight, method, curve);
}

float ProgressOf(float timer, float duration) {
    if (!(duration > 0.0f)) {
        WarnOnceOfZeroDuration();
        return 1.0f;
    }
    return 1.0f - timer / duration;
}

}  // namespace Tavo::CameraEasing
