#pragma once
// A collider's shape placed in the world: a circle, or a polygon with holes (boxes are four-corner
// polygons, so any rotation works), with its bounds and depth. Built by Collider2D from the
// object's Transform; the tests follow Geometry2D's rules (edges are inside, touching overlaps).

#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Geometry2D.h"

namespace Engine {

struct Shape2D {
    enum class Kind : int { None = 0, Circle = 1, Polygon = 2 };

    Rect bounds{0, 0, -1, -1};
    Kind kind = Kind::None;   // None: the collider has nothing to hit (e.g. a polygon without paths)
    float depth = 0;          // world z of the object; smaller is nearer to a camera looking along +z
    Vector2 center;           // circles
    float radius = 0;         // circles, world units
    Geometry2D::Paths paths;  // polygons: the outer path first, then holes

    bool ContainsPoint(const Vector2& point) const;
    // See Geometry2D::RaycastPolygon; `direction` is a unit vector.
    std::optional<Geometry2D::RayHit> Raycast(const Vector2& origin, const Vector2& direction,
                                              float maxDistance) const;
    bool OverlapsCircle(const Vector2& circleCenter, float circleRadius) const;
    bool Overlaps(const Shape2D& other) const;
};

}  // namespace Engine
