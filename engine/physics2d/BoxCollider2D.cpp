/*
 * Turns a size and an offset into a four-corner polygon in world space. Both the setter and the
 * reading of fields end in ShapeChanged, so the base class rebuilds its cached shape at the next
 * request.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Vector3.h"

namespace Engine {

void BoxCollider2D::SetSize(const Vector2& size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::VisitFields(FieldVisitor& visitor) {
    Collider2D::VisitFields(visitor);
    visitor.Field("size", size_);
    if (visitor.IsReading())
        ShapeChanged();
}

void BoxCollider2D::BuildWorldShape(const Matrix4x4& localToWorld, Shape2D& shape) const {
    // Size 2 × 1 at offset (1, 0) gives local corners from (0, -0.5) to (2, 0.5), listed around
    // the rectangle so that neighbours form its edges.
    const Vector2 half = size_ * 0.5f;
    const Vector2 center = GetOffset();
    const Vector2 corners[4] = {center + Vector2{-half.x, -half.y}, center + Vector2{half.x, -half.y},
                                center + Vector2{half.x, half.y}, center + Vector2{-half.x, half.y}};
    shape.kind = Shape2D::Kind::Polygon;
    shape.paths.resize(1);
    shape.paths[0].resize(4);
    for (int i = 0; i < 4; ++i)
        shape.paths[0][i] = localToWorld.MultiplyPoint3x4(Vector3(corners[i])).ToVector2();
}

}  // namespace Engine
