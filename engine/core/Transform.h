#pragma once
// The spatial part of a SceneObject (a member of it, not a component): position, rotation and
// scale relative to the parent object, and the derived world placement. Positions are in world
// units, angles in degrees, rotations are unit quaternions. The world matrix is cached and
// recomputed when this transform or one of its ancestors has changed.

#include <cstdint>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class SceneObject;
class FieldVisitor;

enum class Space : int { Self = 0, World = 1 };

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return *owner_; }
    // The parent object's transform, or nullptr for a root.
    Transform* GetParent() const;

    const Vector3& GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& GetLocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    // Sets all three at once (one invalidation).
    void SetLocalPlacement(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    Vector3 GetPosition() const;
    // Moves the object so that its world position is `position` (its children follow).
    void SetPosition(const Vector3& position);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& rotation);
    // The world scale as far as a vector can express it (exact without rotated, non-uniformly
    // scaled ancestors).
    Vector3 GetLossyScale() const;

    // Euler angles in degrees, each in [0, 360).
    Vector3 GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

    const Matrix4x4& GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const;

    // Local point -> world point (position, rotation and scale applied).
    Vector3 TransformPoint(const Vector3& point) const;
    // World point -> local point.
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Local direction -> world direction: rotation only, length kept.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Local vector -> world vector: rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // The object's local axes in world space (unit length).
    Vector3 GetForward() const { return GetRotation() * Vector3::Forward(); }
    Vector3 GetRight() const { return GetRotation() * Vector3::Right(); }
    Vector3 GetUp() const { return GetRotation() * Vector3::Up(); }

    // Turns by Euler angles in degrees (any size: 1260 turns three and a half times), about the
    // object's own axes (Space::Self) or the world axes (Space::World).
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    // Moves by `offset`, along the object's own axes (Space::Self) or the world axes.
    void Translate(const Vector3& offset, Space space = Space::Self);
    // Turns so that forward points at the world point `target`, keeping up near `worldUp`.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up());

    // Fields "localPosition" ([x, y, z]), "localRotation" and "localScale".
    void VisitFields(FieldVisitor& visitor);

    // Grows whenever any transform's world matrix is invalidated (its own placement, an ancestor's or
    // its parent changed). While it stays the same, every world matrix read since is still current,
    // so caches built from world placements can skip re-checking them. Main thread only.
    static std::uint64_t ChangeCount() { return changeCount_; }

private:
    friend class SceneObject;
    void Invalidate();  // marks this transform and its descendants as needing a new world matrix
    void Recompute() const;

    SceneObject* owner_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_{1, 1, 1};

    mutable Matrix4x4 localToWorld_ = Matrix4x4::Identity();
    mutable Quaternion worldRotation_ = Quaternion::Identity();
    mutable bool dirty_ = true;

    static inline std::uint64_t changeCount_ = 0;
};

}  // namespace Engine
