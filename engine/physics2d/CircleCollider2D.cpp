#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Vector3.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::VisitFields(FieldVisitor& visitor) {
    Collider2D::VisitFields(visitor);
    visitor.Field("radius", radius_);
    if (visitor.IsReading())
        ShapeChanged();
}

void CircleCollider2D::BuildWorldShape(const Matrix4x4& localToWorld, Shape2D& shape) const {
    // The length of the local x axis in the world is the horizontal scale, rotation or not.
    const float horizontalScale = localToWorld.MultiplyVector(Vector3::Right()).Magnitude();
    shape.kind = Shape2D::Kind::Circle;
    shape.center = localToWorld.MultiplyPoint3x4(Vector3(GetOffset())).ToVector2();
    shape.radius = std::max(0.0f, radius_) * horizontalScale;
    shape.paths.clear();
}

}  // namespace Engine
