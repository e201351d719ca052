/*
 * Places an object relative to a camera in three steps: rotation, then distance, then scale. The
 * distance and the scale factor are measured on the first pass that needs them and kept in the
 * fields, so a later call to Align reuses them rather than measuring again.
 */
#include "tavo/camera/AlignToCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "tavo/camera/GameCameraBase.h"

namespace Tavo {

void AlignToCamera::Align() {
    _Camera* camera = cameraToAlignTo.Get();
    if (!camera)
        return;
    Engine::Transform& transform = GetTransform();
    const Engine::Transform& cameraTransform = camera->GetTransform();
    if (alignType == AlignType::YAxisOnly) {
        const Engine::Vector3 own = transform.GetEulerAngles();
        transform.SetEulerAngles({own.x, cameraTransform.GetEulerAngles().y, own.z});
    } else {
        transform.SetRotation(cameraTransform.GetRotation());
    }

    if (lockDistance) {
        const Engine::Vector3 from = cameraTransform.GetPosition();
        if (distanceToCamera < 0.0f)
            distanceToCamera = 0.0f;
        // The measured distance is stored. If the object sits exactly on the camera it stays 0,
        // and the block below is skipped, which also prevents a division by zero in the scale
        // factor.
        if (distanceToCamera == 0.0f)
            distanceToCamera = Engine::Vector3::Distance(from, transform.GetPosition());
        if (distanceToCamera > 0.0f) {
            Engine::Vector3 direction = transform.GetPosition() - from;
            // At the camera's own position there is no direction to normalize, so the object is
            // put straight ahead of the camera.
            direction =
                direction.SqrMagnitude() > 0.0f ? direction.Normalized() : cameraTransform.GetForward();
            const Engine::Vector3 wanted = from + direction * distanceToCamera;
            if (!(wanted == transform.GetPosition()))
                transform.SetPosition(wanted);
            if (lockScale) {
                // The factor is scale per unit of distance: scale 2 at distance 4 gives 0.5, so at
                // distance 10 the scale becomes 5. The z scale is kept.
                if (scaleFactor.x == 0.0f && scaleFactor.y == 0.0f) {
                    const Engine::Vector3 scale = transform.GetLocalScale();
                    scaleFactor = {scale.x / distanceToCamera, scale.y / distanceToCamera};
                }
                if (scaleFactor.x != 0.0f || scaleFactor.y != 0.0f)
                    transform.SetLocalScale({scaleFactor.x * distanceToCamera,
                                             scaleFactor.y * distanceToCamera, transform.GetLocalScale().z});
            }
        }
    }
    // Clearing the factor makes the next locked pass measure it afresh.
    if (!lockScale)
        scaleFactor = Engine::Vector2::Zero();
}

void AlignToCamera::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("cameraToAlignTo", cameraToAlignTo);
    v.Field("alignType", alignType);
    v.Field("lockDistance", lockDistance);
    v.Field("distanceToCamera", distanceToCamera);
    v.Field("lockScale", lockScale);
}

}  // namespace Tavo
