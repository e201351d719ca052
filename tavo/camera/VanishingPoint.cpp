/*
 * Rebuilds a perspective camera's projection as an off-centre frustum, recovering the near-plane
 * size from the matrix already set.
 */
#include "tavo/camera/VanishingPoint.h"

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"

namespace Tavo {

void SetVanishingPoint(Engine::Camera& camera, const Engine::Vector2& offset, bool accountForFOV) {
    const Engine::Matrix4x4 current = camera.GetProjectionMatrix();
    const float n = camera.nearClipPlane;
    const float f = camera.farClipPlane;
    // Both terms are divisors below, so a zero leaves the projection untouched.
    if (current(0, 0) == 0.0f || current(1, 1) == 0.0f)
        return;
    const float width = 2.0f * n / current(0, 0);
    const float height = 2.0f * n / current(1, 1);
    // The offset is taken from a centred frustum, not the current one, so repeated calls don't add
    // up.
    const float left = offset.x - width / 2.0f;
    const float bottom = offset.y - height / 2.0f;
    Engine::Matrix4x4 result = Engine::Matrix4x4::Frustum(left, left + width, bottom, bottom + height, n, f);
    if (accountForFOV) {
        const float scale = 1.0f / std::tan(camera.fieldOfView / 114.59156f);
        result(0, 0) = scale / camera.GetAspect();
        result(1, 1) = scale;
    }
    camera.SetProjectionMatrix(result);
}

}  // namespace Tavo
