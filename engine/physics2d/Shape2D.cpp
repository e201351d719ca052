/*
 * Answers point, ray and overlap queries on a placed shape by picking the Geometry2D test that
 * fits its kind. The point and overlap queries compare bounds first and skip the exact test on a
 * miss, so bounds must enclose the geometry. Raycast goes straight to the exact test.
 */
#include "engine/physics2d/Shape2D.h"

namespace Engine {

using namespace Geometry2D;

bool Shape2D::ContainsPoint(const Vector2& point) const {
    if (!BoundsContain(bounds, point))
        return false;
    switch (kind) {
        case Kind::Circle:
            // The point is treated as a circle of radius 0: against center (0, 0) and radius 2,
            // point (1, 1) is about 1.41 away and counts as inside.
            return CirclesOverlap(center, radius, point, 0);
        case Kind::Polygon:
            return PointInPolygon(point, paths);
        case Kind::None:
            break;
    }
    return false;
}

std::optional<RayHit> Shape2D::Raycast(const Vector2& origin, const Vector2& direction,
                                       float maxDistance) const {
    switch (kind) {
        case Kind::Circle:
            return RaycastCircle(origin, direction, maxDistance, center, radius);
        case Kind::Polygon:
            return RaycastPolygon(origin, direction, maxDistance, paths);
        case Kind::None:
            break;
    }
    return std::nullopt;
}

bool Shape2D::OverlapsCircle(const Vector2& circleCenter, float circleRadius) const {
    if (!BoundsTouch(bounds, BoundsOfCircle(circleCenter, circleRadius)))
        return false;
    switch (kind) {
        case Kind::Circle:
            return CirclesOverlap(center, radius, circleCenter, circleRadius);
        case Kind::Polygon:
            return CircleOverlapsPolygon(circleCenter, circleRadius, paths);
        case Kind::None:
            break;
    }
    return false;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (kind == Kind::None || other.kind == Kind::None || !BoundsTouch(bounds, other.bounds))
        return false;
    // A circle on either side is passed to the other shape's OverlapsCircle, which also handles
    // circle against circle, so only two polygons reach the last line.
    if (kind == Kind::Circle)
        return other.OverlapsCircle(center, radius);
    if (other.kind == Kind::Circle)
        return OverlapsCircle(other.center, other.radius);
    return PolygonsOverlap(paths, other.paths);
}

}  // namespace Engine
