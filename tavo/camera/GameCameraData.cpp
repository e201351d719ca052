/*
 * Captures a camera's view as plain values and blends two such captures. FromGameCamera builds on
 * FromCamera and adds the cursor lean in a way that suits the camera's kind; CreateMix then works
 * on the finished values without touching any camera.
 */
#include "tavo/camera/GameCameraData.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tavo/camera/GameCameraBase.h"

namespace Tavo {

GameCameraData GameCameraData::FromCamera(const Engine::Transform& transform, const Engine::Camera* camera,
                                          float focalDistance) {
    GameCameraData data;
    data.position = transform.GetPosition();
    data.rotation = transform.GetRotation();
    data.focalDistance = focalDistance;
    // Without an engine camera the lens fields keep their default values.
    if (camera) {
        data.isOrthographic = camera->orthographic;
        data.fieldOfView = camera->fieldOfView;
        data.orthographicSize = camera->orthographicSize;
    }
    return data;
}

GameCameraData GameCameraData::FromGameCamera(_Camera& camera) {
    const Engine::Transform& transform = camera.GetTransform();
    GameCameraData data = FromCamera(transform, camera.GetEngineCamera(), camera.focalDistance);
    data.is2D = camera.Is2D();
    // For cursor-led cameras this call also advances the eased lean, so capturing twice in a frame
    // moves it twice.
    const Engine::Vector2 r = camera.CreateRotationOffset();
    if (!data.is2D) {
        if (!data.isOrthographic) {
            // A lean of (0.3, 0.1) becomes Euler(-0.5, 1.5, 0). Multiplying on the right turns the
            // view about the camera's own axes.
            data.rotation = data.rotation * Engine::Quaternion::Euler(5.0f * -r.y, 5.0f * r.x, 0.0f);
        } else {
            data.position += transform.GetRight() * r.x + transform.GetUp() * r.y;
        }
    } else if (data.isOrthographic) {
        // A flat view shifts along the world X and Y axes, not the camera's own.
        data.position += Engine::Vector3(r.x, r.y, 0.0f);
    }
    data.perspectiveOffset = data.is2D ? camera.GetPerspectiveOffset() : Engine::Vector2::Zero();
    // A 2D perspective view takes the lean through its vanishing point, so position and rotation
    // stay untouched.
    if (data.is2D && !data.isOrthographic)
        data.perspectiveOffset += r;
    return data;
}

GameCameraData GameCameraData::CreateMix(const GameCameraData& other, float w, bool linearRotation) const {
    // At or beyond either end the capture is returned whole, so the unclamped blends below only
    // see weights strictly between 0 and 1.
    if (w <= 0.0f)
        return *this;
    if (w >= 1.0f)
        return other;
    GameCameraData mix;
    // Flags cannot be blended, so the mix takes the destination's from the first step.
    mix.is2D = other.is2D;
    mix.isOrthographic = other.isOrthographic;
    mix.usePhysicalProperties = other.usePhysicalProperties;
    if (mix.is2D)
        mix.perspectiveOffset = Engine::Vector2::LerpUnclamped(perspectiveOffset, other.perspectiveOffset, w);
    // At weight 0.25 a field of view going from 60 to 40 gives 55.
    auto lerp = [w](float a, float b) { return a + (b - a) * w; };
    mix.position = Engine::Vector3::LerpUnclamped(position, other.position, w);
    mix.fieldOfView = lerp(fieldOfView, other.fieldOfView);
    mix.orthographicSize = lerp(orthographicSize, other.orthographicSize);
    mix.focalDistance = lerp(focalDistance, other.focalDistance);
    mix.sensorSize = Engine::Vector2::LerpUnclamped(sensorSize, other.sensorSize, w);
    mix.lensShift = Engine::Vector2::LerpUnclamped(lensShift, other.lensShift, w);
    mix.rotation = linearRotation ? Engine::Quaternion::Lerp(rotation, other.rotation, w)
                                  : Engine::Quaternion::Slerp(rotation, other.rotation, w);
    return mix;
}

}  // namespace Tavo
