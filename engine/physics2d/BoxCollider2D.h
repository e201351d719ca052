#pragma once
// A rectangle collider: `size` (local units, default 1 × 1) centred on the offset, turned and
// scaled with the object, so in the world it is any parallelogram the Transform makes of it.
// Fields: those of Collider2D, and "size" ([width, height]).

#include "engine/physics2d/Collider2D.h"

namespace Engine {

class BoxCollider2D final : public Collider2D {
public:
    const Vector2& GetSize() const { return size_; }
    void SetSize(const Vector2& size);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void BuildWorldShape(const Matrix4x4& localToWorld, Shape2D& shape) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace Engine
