#pragma once
// GameCameraData: one camera view as a plain record, made from a game camera, from the main
// camera's own view, or as a mix of two views.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Tavo {

class _Camera;

struct GameCameraData {
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
    bool isOrthographic = true;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float focalDistance = 10.0f;
    bool is2D = false;
    Engine::Vector2 perspectiveOffset;
    bool usePhysicalProperties = false;
    Engine::Vector2 sensorSize{36.0f, 24.0f};
    Engine::Vector2 lensShift;

    // The view of a game camera: its transform, its engine camera's projection (when it has one),
    // turned or shifted by its cursor influence.
    static GameCameraData FromGameCamera(_Camera& camera);
    // The view a camera and its transform show now.
    static GameCameraData FromCamera(const Engine::Transform& transform, const Engine::Camera* camera,
                                     float focalDistance);

    // This view mixed towards `other` by w (w <= 0 this, w >= 1 other). Flags come from `other`;
    // numbers are interpolated linearly; the rotation spherically, or linearly and normalised when
    // `linearRotation` (the Curved move method).
    GameCameraData CreateMix(const GameCameraData& other, float w, bool linearRotation = false) const;
};

}  // namespace Tavo
