/*
 * Stores placement relative to the parent and derives world values on demand. Setters write the
 * local values and mark the subtree dirty; getters recompute a dirty cache, pulling in the
 * ancestors' values first. World-space setters convert into the parent's space and then use the
 * local setters, so changes to local values end in Invalidate.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"

namespace Engine {

Transform* Transform::GetParent() const {
    SceneObject* parent = owner_->GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation;
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    Invalidate();
}

void Transform::SetLocalPlacement(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    Invalidate();
}

Vector3 Transform::GetPosition() const {
    return GetLocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = GetParent();
    // Undoes the parent's full matrix, scale included: under an unrotated parent at x = 10 with
    // scale 2, world x = 16 becomes local x = 3.
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::GetRotation() const {
    if (dirty_)
        Recompute();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = GetParent();
    // World rotation is parent * local, so the parent's inverse goes on the left; the reverse
    // order would give a different turn.
    SetLocalRotation(parent ? (parent->GetRotation().Inverse() * rotation).Normalized() : rotation);
}

// Multiplies scales per axis up the chain on each call, without caching. Rotations between the
// levels are ignored, so skew is not represented.
Vector3 Transform::GetLossyScale() const {
    const Transform* parent = GetParent();
    return parent ? Vector3::Scale(parent->GetLossyScale(), localScale_) : localScale_;
}

const Matrix4x4& Transform::GetLocalToWorldMatrix() const {
    if (dirty_)
        Recompute();
    return localToWorld_;
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const {
    return GetLocalToWorldMatrix().Inverse();
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return GetLocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return GetWorldToLocalMatrix().MultiplyPoint3x4(point);
}

// Applies rotation only, so scale does not affect the length; TransformVector goes through the
// matrix and does include scale.
Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return GetRotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return GetRotation().Inverse() * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return GetLocalToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return GetWorldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the world
        // axes. Normalizing keeps rounding errors from building up over repeated turns.
        SetLocalRotation((localRotation_ * turn).Normalized());
    } else {
        SetRotation((turn * GetRotation()).Normalized());
    }
}

void Transform::Translate(const Vector3& offset, Space space) {
    SetPosition(GetPosition() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 forward = target - GetPosition();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (forward.SqrMagnitude() == 0.0f)
        return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::VisitFields(FieldVisitor& visitor) {
    // The visitor works on copies; writing back through SetLocalPlacement invalidates the cache
    // once for all three values.
    Vector3 position = localPosition_;
    Quaternion rotation = localRotation_;
    Vector3 scale = localScale_;
    visitor.Field("localPosition", position);
    visitor.Field("localRotation", rotation);
    visitor.Field("localScale", scale);
    if (visitor.IsReading())
        SetLocalPlacement(position, rotation, scale);
}

void Transform::Invalidate() {
    ++changeCount_;
    // A dirty transform's descendants are dirty already: each is recomputed from its parent.
    if (dirty_)
        return;
    dirty_ = true;
    for (std::size_t i = 0; i < owner_->GetChildCount(); ++i) {
        owner_->GetChild(i)->GetTransform().Invalidate();
    }
}

void Transform::Recompute() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (const Transform* parent = GetParent()) {
        // Asking the parent cleans its cache first. A clean transform therefore has clean
        // ancestors, which is what lets Invalidate stop at a dirty one.
        localToWorld_ = parent->GetLocalToWorldMatrix() * local;
        worldRotation_ = parent->GetRotation() * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

}  // namespace Engine
