#pragma once
// LerpUtils::FloatLerp: the damper of a camera axis. A movement from the current value to a target
// runs at `speed` (progress grows by frame time x speed x 0.5, so an uninterrupted movement takes
// 2 / speed seconds), eased out unless linear. A new target or speed starts a new movement from the
// value given.

namespace Tavo::LerpUtils {

class FloatLerp {
public:
    bool linearMotion = false;

    // The value for this frame (frame time from the game clock).
    float Update(float currentValue, float newTargetValue, float newMoveSpeed);
    // The same with an explicit frame time (seconds).
    float Update(float currentValue, float newTargetValue, float newMoveSpeed, float deltaTime);
    bool IsRunning() const { return isRunning_; }
    // Ends any running movement.
    void Stop() { isRunning_ = false; }

private:
    float moveSpeed_ = 0.0f;
    bool isRunning_ = false;
    float percentageComplete_ = 0.0f;
    float startValue_ = 0.0f;
    float targetValue_ = 0.0f;
};

}  // namespace Tavo::LerpUtils
