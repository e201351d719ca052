#pragma once
// A circle collider: `radius` (local units, default 0.5) around the offset. In the world the circle
// stays round: its radius is `radius` × the object's horizontal world scale (its absolute value),
// whatever the vertical scale, which is how characters scale their colliders.
// Fields: those of Collider2D, and "radius".

#include "engine/physics2d/Collider2D.h"

namespace Engine {

class CircleCollider2D final : public Collider2D {
public:
    float GetRadius() const { return radius_; }
    // A negative radius counts as 0 (a point).
    void SetRadius(float radius);
    // The radius in world units, as the queries use it.
    float GetWorldRadius() const { return GetWorldShape().radius; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void BuildWorldShape(const Matrix4x4& localToWorld, Shape2D& shape) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
