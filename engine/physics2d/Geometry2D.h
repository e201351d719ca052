#pragma once
// Pure 2D geometry behind the collider queries. Everything is in world units; nothing allocates.
//
// Polygons are lists of paths (corner lists, closed from the last corner back to the first; either
// winding). The first path is the outer boundary, every further path is cut out as a hole (holes may
// overlap each other or stick out of the outer boundary; only their part inside it removes
// anything). A path with fewer than three corners encloses nothing and is ignored.
//
// Boundaries belong to the shape: a point on an edge (within kEdgeTolerance) is inside, including
// a point on a hole's edge, and shapes that only touch overlap.

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine::Geometry2D {

using Path = std::vector<Vector2>;
using Paths = std::vector<Path>;

// A point this close to an edge (in world units) lies on it.
inline constexpr float kEdgeTolerance = 1e-5f;

enum class PathSide : int { Outside = 0, OnEdge = 1, Inside = 2 };

// Where p lies relative to one closed path, by the even-odd (crossing) rule. A path with fewer
// than three corners gives Outside.
PathSide ClassifyPoint(const Vector2& p, std::span<const Vector2> path);

// True when p lies in the polygon: inside or on the outer path, and not strictly inside any hole.
bool PointInPolygon(const Vector2& p, const Paths& paths);

// The closest point to p on the segment a–b (a when the segment has no length).
Vector2 ClosestPointOnSegment(const Vector2& p, const Vector2& a, const Vector2& b);

struct SegmentIntersection {
    float t = 0;  // where along the first segment, 0 at its start .. 1 at its end
    float u = 0;  // where along the second segment
    Vector2 point;
};

// The meeting point of segments a0–a1 and b0–b1, ends included. For collinear overlapping segments,
// the overlap's point nearest a0. A segment of zero length is a point. Empty when they do not meet.
std::optional<SegmentIntersection> IntersectSegments(const Vector2& a0, const Vector2& a1, const Vector2& b0,
                                                     const Vector2& b1);

struct RayHit {
    float distance = 0;  // from the origin along the direction
    Vector2 point;
    Vector2 normal;  // unit, facing the ray (against its direction)
};

// The first point of the shape along the ray from `origin` in the unit direction `direction`, at
// most maxDistance away (may be infinite). A ray starting inside (or on the edge of) the shape hits
// at distance 0 at its origin, with the normal opposite to the direction. Empty when it misses.
std::optional<RayHit> RaycastPolygon(const Vector2& origin, const Vector2& direction, float maxDistance,
                                     const Paths& paths);
std::optional<RayHit> RaycastCircle(const Vector2& origin, const Vector2& direction, float maxDistance,
                                    const Vector2& center, float radius);

// Overlap tests; touching counts. A radius below zero counts as zero (a point).
bool CirclesOverlap(const Vector2& centerA, float radiusA, const Vector2& centerB, float radiusB);
bool CircleOverlapsPolygon(const Vector2& center, float radius, const Paths& paths);
bool PolygonsOverlap(const Paths& a, const Paths& b);

// Axis-aligned bounds. An empty polygon gives a rectangle with negative size (overlaps nothing).
Rect BoundsOfPolygon(const Paths& paths);
Rect BoundsOfCircle(const Vector2& center, float radius);
// True when the rectangles share at least a point, edges included (unlike Rect::Overlaps) with
// kEdgeTolerance to spare; false when either has a negative size. BoundsContain likewise.
// Inline and without early exits, as the queries run them over every collider.
inline bool BoundsTouch(const Rect& a, const Rect& b) {
    const float t = kEdgeTolerance;
    const bool empty = (a.width < 0) | (a.height < 0) | (b.width < 0) | (b.height < 0);
    const bool apart = (a.x > b.x + b.width + t) | (b.x > a.x + a.width + t) | (a.y > b.y + b.height + t) |
                       (b.y > a.y + a.height + t);
    return !(empty | apart);
}
inline bool BoundsContain(const Rect& bounds, const Vector2& p) {
    const float t = kEdgeTolerance;
    const bool empty = (bounds.width < 0) | (bounds.height < 0);
    const bool outside = (p.x < bounds.x - t) | (p.x > bounds.x + bounds.width + t) | (p.y < bounds.y - t) |
                         (p.y > bounds.y + bounds.height + t);
    return !(empty | outside);
}

}  // namespace Engine::Geometry2D
