/*
 * Moves one float towards a target over several calls, keeping the start, target, speed and
 * progress of the current movement between them. The owner passes its value in and stores the
 * result each frame.
 */
#include "tavo/camera/FloatLerp.h"

#include <cmath>

#include "engine/time/Time.h"

namespace Tavo::LerpUtils {

namespace {
bool FloatLerpApproximately(float a, float b) {
    // The tolerance is absolute up to magnitude 1 and relative above it: 0.00001 near zero, 0.01
    // near 1000.
    return std::fabs(a - b) <= 1e-5f * std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
}
}  // namespace

float FloatLerp::Update(float currentValue, float newTargetValue, float newMoveSpeed) {
    return Update(currentValue, newTargetValue, newMoveSpeed, static_cast<float>(Engine::Time::DeltaTime()));
}

float FloatLerp::Update(float currentValue, float newTargetValue, float newMoveSpeed, float deltaTime) {
    if (FloatLerpApproximately(newTargetValue, currentValue)) {
        isRunning_ = false;
        return currentValue;
    }
    // While a movement runs, currentValue is not used as its start. A target that shifts every
    // frame restarts it every frame from the value passed in.
    if (!(isRunning_ && FloatLerpApproximately(targetValue_, newTargetValue) && moveSpeed_ == newMoveSpeed)) {
        isRunning_ = true;
        percentageComplete_ = 0.0f;
        startValue_ = currentValue;
        targetValue_ = newTargetValue;
        moveSpeed_ = newMoveSpeed;
    }
    percentageComplete_ += deltaTime * moveSpeed_ * 0.5f;
    if (percentageComplete_ >= 1.0f) {
        percentageComplete_ = 1.0f;
        isRunning_ = false;
        return targetValue_;
    }
    const float p = percentageComplete_;
    // Eased progress runs ahead of linear: p = 0.5 gives k = 0.75.
    const float k = linearMotion ? p : 1.0f - (p - 1.0f) * (p - 1.0f);
    return startValue_ + (targetValue_ - startValue_) * k;
}

}  // namespace Tavo::LerpUtils
