#pragma once
// IThirdPersonCamera: what the camera Actions ask of a third-person game camera (one that orbits its
// target). This game's scenes are two-dimensional and ship no such camera; a game that adds one
// implements this on its _Camera.

#include "engine/math/AnimationCurve.h"
#include "tavo/camera/CameraEnums.h"

namespace Tavo {

class IThirdPersonCamera {
public:
    virtual ~IThirdPersonCamera() = default;
    // The target's current local spin (y angle), in degrees.
    virtual float GetTargetSpin() const = 0;
    // Turns to the pitch and/or spin (degrees) over `duration` seconds (0: at once).
    virtual void ForceRotation(bool controlPitch, float pitch, bool controlSpin, float spin, float duration,
                               MoveMethod method, const Engine::AnimationCurve& curve) = 0;
    // Back to the rotation it started with.
    virtual void ResetRotation() = 0;
};

}  // namespace Tavo
