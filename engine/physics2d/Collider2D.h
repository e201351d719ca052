#pragma once
// The base of the 2D colliders: a shape on its object's layer, placed by the object's Transform
// (position, z rotation, scale) and shifted by `offset` in the object's local space.
//
// The component's enabled flag switches the collider on and off. While it is enabled on an object
// that is active in the hierarchy, it belongs to the Physics2D that was current when it was enabled
// and takes part in that service's queries and trigger contacts; disabling it, deactivating its
// object or destroying it takes it out at once (ending its trigger contacts, see Physics2D.h).
//
// Fields: "enabled", "isTrigger" (bool), "offset" ([x, y], local units).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Shape2D.h"

namespace Engine {

class Physics2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    const Vector2& GetOffset() const { return offset_; }
    void SetOffset(const Vector2& offset);

    // The object's layer, 0..31.
    int GetLayer() const;
    // Earlier-created colliders come first when query order and callback order are otherwise tied.
    std::int64_t CreationOrder() const { return GetInstanceId(); }

    // The shape in world space, rebuilt when the Transform (or an ancestor's) or a shape field has
    // changed since it was last asked for. The reference stays valid until the next call or change.
    const Shape2D& GetWorldShape() const;
    // The world-space axis-aligned bounds; a negative size when the shape is empty.
    Rect GetBounds() const { return GetWorldShape().bounds; }
    // True when the world point lies in the shape (edges included), whether or not the collider is
    // enabled.
    bool OverlapPoint(const Vector2& worldPoint) const;

    // The service this collider belongs to while enabled and active, else nullptr.
    Physics2D* GetPhysics() const { return physics_; }

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    // Writes the world shape (kind, centre/radius or paths) for the object's local-to-world matrix,
    // with the offset applied in local space; Collider2D fills in bounds and depth afterwards.
    virtual void BuildWorldShape(const Matrix4x4& localToWorld, Shape2D& shape) const = 0;
    // Derived types call this after changing anything BuildWorldShape reads.
    void ShapeChanged();

private:
    friend class Physics2D;

    // The matrix entries a flat shape depends on: the x and y columns' x and y, and the translation
    // (local points have z = 0, and z only gives the depth).
    static constexpr int kPlacementEntries[7] = {0, 1, 4, 5, 12, 13, 14};
    bool PlacementChanged(const Matrix4x4& matrix) const;

    // Every query reads these for every collider, so they sit together.
    std::uint32_t shapeVersion_ = 1;
    mutable std::uint32_t builtVersion_ = 0;
    mutable float builtPlacement_[7] = {};
    mutable Shape2D shape_;
    bool isTrigger_ = false;
    Vector2 offset_;
    Physics2D* physics_ = nullptr;
};

}  // namespace Engine
