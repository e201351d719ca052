/*
 * Turns a camera's fields into viewport rectangles, matrices and point conversions, and keeps
 * track of the enabled cameras. Screen conversions go through viewport space, and viewport
 * conversions go through the projection and view matrices. Results are worked out on each call
 * from the current fields, transform and Screen size, so no refresh is needed after a change; only
 * a projection override stays fixed until it is reset. OnEnable and OnDisable maintain the shared
 * registry that Main and AllCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/CreationSequence.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

constexpr EnumName kClearNames[] = {{0, "SolidColor"}, {1, "Nothing"}};

// The registry is built on first use, so it exists for any caller regardless of static
// initialisation order.
EnabledRegistry<Camera>& EnabledCameras() {
    static EnabledRegistry<Camera> cameras;
    return cameras;
}

}  // namespace

std::span<const EnumName> EnumTraits<CameraClearFlags>::Names() {
    return kClearNames;
}

Camera::Camera() : sequence_(NextRenderCreationSequence()) {}

// Removing here too keeps a destroyed camera's pointer out of the registry. Remove therefore has
// to accept a camera that was never added or has already been taken out.
Camera::~Camera() {
    EnabledCameras().Remove(*this);
}

Rect Camera::GetPixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    const float xMin = std::clamp(rect.XMin(), 0.0f, 1.0f);
    const float yMin = std::clamp(rect.YMin(), 0.0f, 1.0f);
    // The upper edge is clamped from the lower edge up, so the size cannot go negative. A rect
    // with x 0.5 and width 0.8 covers 0.5 to 1, which is pixels 640 to 1280 on a 1280 wide screen.
    const float xMax = std::clamp(rect.XMax(), xMin, 1.0f);
    const float yMax = std::clamp(rect.YMax(), yMin, 1.0f);
    return Rect::MinMaxRect(xMin * w, yMin * h, xMax * w, yMax * h);
}

float Camera::GetAspect() const {
    const Rect px = GetPixelRect();
    return px.width > 0 && px.height > 0 ? px.width / px.height : 1.0f;
}

Matrix4x4 Camera::GetProjectionMatrix() const {
    if (projectionOverride_)
        return *projectionOverride_;
    const float aspect = GetAspect();
    if (orthographic) {
        const float halfHeight = orthographicSize;
        // The height is fixed and the width follows the aspect: size 5 at 1280 x 720 shows 10
        // units vertically and about 17.8 horizontally.
        const float halfWidth = halfHeight * aspect;
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    return Matrix4x4::WorldToCamera(t.GetPosition(), t.GetRotation());
}

Matrix4x4 Camera::GetCameraToWorldMatrix() const {
    return GetWorldToCameraMatrix().Inverse();
}

bool Camera::SeesLayer(int layer) const {
    // Shifting a 32-bit value by a negative amount or by 32 or more is undefined, so such layers
    // are turned away first.
    if (layer < 0 || layer > 31)
        return false;
    return (static_cast<std::uint32_t>(cullingMask) >> layer) & 1u;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = GetWorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector3 ndc = GetProjectionMatrix().MultiplyPoint(view);
    // The projection yields -1 to 1 across the viewport, which is mapped to 0 to 1. View space
    // looks along -z, so negating view.z gives a positive distance in front of the camera.
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // Unproject the point at the near and far planes and take the point of that line at the
    // asked distance: exact for orthographic, perspective and custom projections alike.
    const Matrix4x4 inverse = GetProjectionMatrix().Inverse();
    const float x = viewport.x * 2 - 1;
    const float y = viewport.y * 2 - 1;
    const Vector3 nearPoint = inverse.MultiplyPoint({x, y, -1});
    const Vector3 farPoint = inverse.MultiplyPoint({x, y, 1});
    const float span = farPoint.z - nearPoint.z;
    // With planes at 0.3 and 1000 and a distance of 10, t is (-10 + 0.3) / -999.7, about 0.0097.
    // It is not clamped, so distances outside the planes extend the same line. A zero span falls
    // back to the near point.
    const float t = span != 0 ? (-viewport.z - nearPoint.z) / span : 0.0f;
    const Vector3 view = nearPoint + (farPoint - nearPoint) * t;
    return GetCameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect px = GetPixelRect();
    // An empty viewport divides by 1 instead of 0, which keeps the result finite.
    const float w = px.width > 0 ? px.width : 1.0f;
    const float h = px.height > 0 ? px.height : 1.0f;
    return {(screen.x - px.x) / w, (screen.y - px.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect px = GetPixelRect();
    return {px.x + viewport.x * px.width, px.y + viewport.y * px.height, viewport.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    // Unprojecting two depths finds the direction for any projection: orthographic rays run
    // parallel, while perspective rays spread out.
    const Vector3 from = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const Vector3 to = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
    return {from, (to - from).Normalized()};
}

bool Camera::IsPointInViewport(const Vector2& screen) const {
    return GetPixelRect().Contains(screen);
}

Camera* Camera::Main() {
    Camera* found = nullptr;
    EnabledCameras().ForEach([&found](Camera& camera) {
        // The lowest creation number wins, so the result does not depend on the order in which the
        // registry visits its members.
        if (camera.GetSceneObject().CompareTag("MainCamera") &&
            (!found || camera.sequence_ < found->sequence_))
            found = &camera;
    });
    return found;
}

std::vector<Camera*> Camera::AllCameras() {
    // Sorting works on a local vector, so the registry's own order is untouched.
    std::vector<Camera*> cameras = EnabledCameras().Members();
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth)
            return a->depth < b->depth;
        // std::sort is not stable, so equal depths need this tie-break to give the same order
        // every time.
        return a->sequence_ < b->sequence_;
    });
    return cameras;
}

// The projection override and the creation number are not visited, so a visitor neither sees nor
// changes them here.
void Camera::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("orthographic", orthographic);
    visitor.Field("orthographicSize", orthographicSize);
    visitor.Field("fieldOfView", fieldOfView);
    visitor.Field("nearClipPlane", nearClipPlane);
    visitor.Field("farClipPlane", farClipPlane);
    visitor.Field("rect", rect);
    visitor.Field("depth", depth);
    visitor.Field("clearFlags", clearFlags);
    visitor.Field("backgroundColor", backgroundColor);
    visitor.Field("cullingMask", cullingMask);
}

void Camera::OnEnable() {
    EnabledCameras().Add(*this);
}

void Camera::OnDisable() {
    EnabledCameras().Remove(*this);
}

}  // namespace Engine
