/*
 * Keeps a lazily built copy of the collider's world shape. Changing a shape field only raises a
 * version number; GetWorldShape compares that number and seven matrix entries with those of the
 * last build, and calls the derived BuildWorldShape when they differ. Enabling hands the collider
 * to the current Physics2D, and physics_ is the service that later changes and disabling report
 * to.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/physics2d/Physics2D.h"

namespace Engine {

Collider2D::~Collider2D() {
    // Normally OnDisable has taken it out already; this covers a service outliving a component
    // that was freed without its lifecycle.
    if (physics_)
        physics_->Remove(*this, false);
}

void Collider2D::ShapeChanged() {
    ++shapeVersion_;
    if (physics_)
        physics_->MarkIndexStale();
}

void Collider2D::SetOffset(const Vector2& offset) {
    offset_ = offset;
    ShapeChanged();
}

int Collider2D::GetLayer() const {
    return GetSceneObject().GetLayer();
}

// Compares exactly, so the smallest movement counts as a change. A NaN entry differs even from
// itself and forces a rebuild on each call.
bool Collider2D::PlacementChanged(const Matrix4x4& matrix) const {
    for (int i = 0; i < 7; ++i) {
        if (builtPlacement_[i] != matrix.m[kPlacementEntries[i]])
            return true;
    }
    return false;
}

const Shape2D& Collider2D::GetWorldShape() const {
    const Matrix4x4& matrix = GetTransform().GetLocalToWorldMatrix();
    // The versions start at 1 and 0, so the first call builds even when the matrix entries equal
    // the zeroed builtPlacement_.
    if (builtVersion_ != shapeVersion_ || PlacementChanged(matrix)) {
        BuildWorldShape(matrix, shape_);
        switch (shape_.kind) {
            case Shape2D::Kind::Circle:
                shape_.bounds = Geometry2D::BoundsOfCircle(shape_.center, shape_.radius);
                break;
            case Shape2D::Kind::Polygon:
                shape_.bounds = Geometry2D::BoundsOfPolygon(shape_.paths);
                break;
            case Shape2D::Kind::None:
                shape_.bounds = Rect(0, 0, -1, -1);
                break;
        }
        // Entry 14 is among the compared ones, so a move in z alone still refreshes the depth.
        shape_.depth = matrix.GetPosition().z;
        for (int i = 0; i < 7; ++i)
            builtPlacement_[i] = matrix.m[kPlacementEntries[i]];
        builtVersion_ = shapeVersion_;
    }
    return shape_;
}

bool Collider2D::OverlapPoint(const Vector2& worldPoint) const {
    return GetWorldShape().ContainsPoint(worldPoint);
}

void Collider2D::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("isTrigger", isTrigger_);
    visitor.Field("offset", offset_);
    if (visitor.IsReading())
        ShapeChanged();
}

void Collider2D::OnEnable() {
    Physics2D::Current().Add(*this);
}

void Collider2D::OnDisable() {
    if (physics_)
        physics_->Remove(*this, true);
}

}  // namespace Engine
