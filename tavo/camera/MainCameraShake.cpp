// MainCamera: shaking.

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

// Draws points from the enclosing cube until one falls inside the sphere, which keeps the
// distribution even. About 52 percent of the draws succeed, so 16 misses in a row are very rare;
// the zero vector then bounds the loop.
Engine::Vector3 RandomPointInUnitSphereForShake() {
    Engine::Random& random = Engine::Random::Global();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const Engine::Vector3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                    random.Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1.0f)
            return point;
    }
    return Engine::Vector3::Zero();
}

}  // namespace

// Starts a new shake in place of a running one. The offsets themselves come from UpdateShake; only
// an intensity of zero or less removes the applied offsets right here.
void MainCamera::Shake(float intensity, float duration, CameraShakeEffect effect) {
    shakePosition = Engine::Vector3::Zero();
    shakeRotation = Engine::Vector3::Zero();
    shakeEffect = effect;
    shakeDuration = duration;
    shakeStartTime = static_cast<float>(Engine::Time::GameTime());
    // The negated comparison also catches a duration that is not a number. The event below then
    // reports the intensity as 0, matching what is stored.
    if (intensity > 0.0f && !(duration > 0.0f)) {
        // The decay divides by the duration: a shake without one does not shake.
        if (!warnedZeroShake_) {
            warnedZeroShake_ = true;
            TavoDebug::LogWarning("Cannot shake the camera for a duration of 0; the shake is skipped.",
                                  &GetSceneObject());
        }
        intensity = 0.0f;
    }
    shakeIntensity = intensity;
    shakeStartIntensity = intensity;
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnShakeCamera(intensity, duration);
    if (intensity <= 0.0f)
        ApplyShakeOffsets(Engine::Vector3::Zero(), Engine::Vector3::Zero());
}

void MainCamera::StopShaking() {
    shakeIntensity = 0.0f;
    shakePosition = Engine::Vector3::Zero();
    shakeRotation = Engine::Vector3::Zero();
    ApplyShakeOffsets(shakePosition, shakeRotation);
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnShakeCamera(0.0f, 0.0f);
}

void MainCamera::UpdateShake() {
    // A negative intensity passed to Shake is stored as it is and ends here; StopShaking sets it
    // to 0, so its event is raised once and not on each update.
    if (shakeIntensity < 0.0f) {
        StopShaking();
        return;
    }
    if (shakeIntensity == 0.0f) {
        ApplyShakeOffsets(Engine::Vector3::Zero(), Engine::Vector3::Zero());
        return;
    }
    // The offset reaches at most half the intensity in any direction, and the rotation at most 0.2
    // times the intensity per axis. An effect that skips one of them leaves the value that Shake
    // reset to zero.
    if (shakeEffect != CameraShakeEffect::Rotate)
        shakePosition = RandomPointInUnitSphereForShake() * shakeIntensity * 0.5f;
    if (shakeEffect != CameraShakeEffect::Translate) {
        Engine::Random& random = Engine::Random::Global();
        shakeRotation = Engine::Vector3{random.Range(-shakeIntensity, shakeIntensity),
                                        random.Range(-shakeIntensity, shakeIntensity),
                                        random.Range(-shakeIntensity, shakeIntensity)} *
                        0.2f;
    }
    const float elapsed = static_cast<float>(Engine::Time::GameTime()) - shakeStartTime;
    const float progress = shakeDuration > 0.0f ? std::clamp(elapsed / shakeDuration, 0.0f, 1.0f) : 1.0f;
    // The decay starts from the initial intensity each time, so it does not depend on the frame
    // rate. Intensity 1 over 2 seconds is 0.75 after 0.5 seconds. The new value serves the next
    // update, so the last offsets are removed one update after the intensity reaches 0.
    shakeIntensity = shakeStartIntensity * (1.0f - progress);
    ApplyShakeOffsets(shakePosition, shakeRotation);
}

// With 0.3 applied before and 0.1 wanted now, a position of 5.3 becomes 5.1. Passing zero vectors
// therefore takes the shake out completely.
void MainCamera::ApplyShakeOffsets(const Engine::Vector3& position, const Engine::Vector3& rotation) {
    // Only the difference from the offsets applied last is added, so a view that is not re-applied
    // every frame (no attached camera) does not drift.
    Engine::Transform& transform = GetTransform();
    if (!(position == appliedShakePosition_))
        transform.SetPosition(transform.GetPosition() - appliedShakePosition_ + position);
    if (!(rotation == appliedShakeRotation_))
        transform.SetLocalEulerAngles(transform.GetLocalEulerAngles() - appliedShakeRotation_ + rotation);
    appliedShakePosition_ = position;
    appliedShakeRotation_ = rotation;
}

}  // namespace Tavo
