#pragma once
// A camera: what part of the world is drawn into which part of the screen.
//
// Conventions: the camera looks along its object's forward axis (+z of the object; the engine is
// left-handed with +y up), so an unrotated camera at z = -10 sees objects at z = 0 in front of it.
// Screen points are pixels from the bottom-left corner of the screen; viewport points are 0..1
// across the camera's viewport rectangle. In every conversion the z coordinate of a screen or
// viewport point is the distance in front of the camera along its forward axis, in world units
// (0 = the camera's own plane; for a perspective camera every point at distance 0 is the camera's
// position).
//
// Cameras draw in order of depth (lower first, so a higher depth draws on top); ties by creation.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class CameraClearFlags : int {
    SolidColor = 0,  // fill the viewport with backgroundColor first
    Nothing = 1,     // draw over what earlier cameras drew
};

template <>
struct EnumTraits<CameraClearFlags> {
    static std::span<const EnumName> Names();
};

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public Component {
public:
    // Data fields.
    bool orthographic = true;
    float orthographicSize = 5;  // half the viewport's height in world units (orthographic)
    float fieldOfView = 60;      // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // the viewport, relative to the screen (clamped to 0..1 when used)
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int cullingMask = -1;  // bit n set: objects on layer n are drawn; -1 draws every layer

    Camera();
    ~Camera() override;

    // The viewport in screen pixels.
    Rect GetPixelRect() const;
    // Viewport width / height in pixels (1 for an empty viewport).
    float GetAspect() const;

    // The projection (view space looking along -z, see Matrix4x4.h): the override when one is
    // set, else built from the fields and the viewport's aspect.
    Matrix4x4 GetProjectionMatrix() const;
    // Uses `projection` until ResetProjectionMatrix (off-centre or otherwise custom views).
    void SetProjectionMatrix(const Matrix4x4& projection) { projectionOverride_ = projection; }
    void ResetProjectionMatrix() { projectionOverride_.reset(); }
    bool HasProjectionOverride() const { return projectionOverride_.has_value(); }
    // World -> view space (the camera's placement inverted, z flipped); scale is ignored.
    Matrix4x4 GetWorldToCameraMatrix() const;
    Matrix4x4 GetCameraToWorldMatrix() const;

    // True when objects on `layer` (0..31) are drawn by this camera.
    bool SeesLayer(int layer) const;

    // Conversions; see the conventions above.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The ray from the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const Vector2& screen) const;
    // True when the screen point lies inside the viewport.
    bool IsPointInViewport(const Vector2& screen) const;

    // The first enabled camera (in creation order) on an object active in the hierarchy and
    // tagged "MainCamera"; nullptr when there is none.
    static Camera* Main();
    // Every enabled camera on an active object, by depth then creation.
    static std::vector<Camera*> AllCameras();

    std::uint64_t GetCreationSequence() const { return sequence_; }

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Matrix4x4> projectionOverride_;
    std::uint64_t sequence_;
};

}  // namespace Engine
