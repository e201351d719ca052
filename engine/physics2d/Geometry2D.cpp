/*
 * Answers point, ray and overlap questions about circles and polygons, where a polygon's first
 * path is its outline and the later ones are holes. The tests rest on point classification,
 * distance to a segment and segment intersection, which share one edge tolerance, so touching
 * counts as meeting. The ray and overlap tests with holes gather candidate points, such as corners
 * and edge crossings, and let PointInPolygon decide whether each is solid. No state is kept
 * between calls.
 */
#include "engine/physics2d/Geometry2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Geometry2D {
namespace {

// Doubles inside the tests: the inputs are floats, so products of differences stay exact enough
// for the edge tolerance at game-sized coordinates.
struct D2 {
    double x;
    double y;
};

D2 ToD(const Vector2& v) {
    return {v.x, v.y};
}
D2 operator-(D2 a, D2 b) {
    return {a.x - b.x, a.y - b.y};
}
double Dot(D2 a, D2 b) {
    return a.x * b.x + a.y * b.y;
}
double Cross(D2 a, D2 b) {
    return a.x * b.y - a.y * b.x;
}

constexpr double kTolerance = kEdgeTolerance;
constexpr double kTolerance2 = kTolerance * kTolerance;

// Projects p onto the line and clamps to the segment's ends. For p (3, 4) and the segment (0,
// 0)–(2, 0), t is 6 / 4, clamped to 1, so the result is the squared distance to (2, 0), 17. A
// segment without length measures to a.
double SqrDistanceToSegment(D2 p, D2 a, D2 b) {
    const D2 ab = b - a;
    const D2 ap = p - a;
    const double length2 = Dot(ab, ab);
    double t = length2 > 0 ? Dot(ap, ab) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const D2 closest{a.x + ab.x * t, a.y + ab.y * t};
    const D2 d = p - closest;
    return Dot(d, d);
}

// t is not limited to [0, 1]: RaycastCircle passes a distance along its ray.
Vector2 At(const Vector2& from, const Vector2& to, double t) {
    return {static_cast<float>(from.x + (static_cast<double>(to.x) - from.x) * t),
            static_cast<float>(from.y + (static_cast<double>(to.y) - from.y) * t)};
}

bool Encloses(const Path& path) {
    return path.size() >= 3;
}

// Paths that enclose something; the polygon is empty unless the outer one does.
int SolidPathCount(const Paths& paths) {
    if (paths.empty() || !Encloses(paths[0]))
        return 0;
    // The outline is included in the count, so 1 means no effective holes and lets callers take
    // their shorter route.
    return static_cast<int>(std::count_if(paths.begin(), paths.end(), Encloses));
}

Rect EdgeBounds(const Vector2& a, const Vector2& b) {
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Calls visit(a, b) for every edge of the path, last corner back to the first; stops when visit
// returns true and returns true then.
template <class F>
bool AnyEdge(const Path& path, F&& visit) {
    const std::size_t n = path.size();
    // j trails i and starts at the last corner, so four corners give edges 3–0, 0–1, 1–2, 2–3. For
    // an empty path n - 1 wraps round, but the loop body does not run.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        if (visit(path[j], path[i]))
            return true;
    }
    return false;
}

// Turns the edge's perpendicular against the ray, so the path's winding doesn't matter. Edge (0,
// 0)–(0, 2) hit along (1, 0) has perpendicular (1, 0), which is flipped to (-1, 0). An edge
// without length falls back to the reversed ray.
Vector2 FacingNormal(const Vector2& a, const Vector2& b, const Vector2& direction) {
    const Vector2 normal = Vector2{b.y - a.y, a.x - b.x}.Normalized();
    if (normal.SqrMagnitude() == 0)
        return -direction;
    return Vector2::Dot(normal, direction) > 0 ? -normal : normal;
}

// Where the circle's boundary crosses segment a–b: up to two parameters in [0, 1].
int CircleCrossings(const Vector2& center, double radius, const Vector2& a, const Vector2& b,
                    double (&t)[2]) {
    const D2 d = ToD(b) - ToD(a);
    const D2 f = ToD(a) - ToD(center);
    const double qa = Dot(d, d);
    if (qa == 0)
        return 0;
    // Putting a + t·d into the circle's equation gives a quadratic in t. For a unit circle at the
    // origin and the segment (-2, 0)–(0, 0), the coefficients are 4, -8 and 3 and the roots 0.5
    // and 1.5; only 0.5 lies on the segment. A tangent gives the same root twice.
    const double qb = 2 * Dot(f, d);
    const double qc = Dot(f, f) - radius * radius;
    const double discriminant = qb * qb - 4 * qa * qc;
    if (discriminant < 0)
        return 0;
    const double root = std::sqrt(discriminant);
    int count = 0;
    for (const double candidate : {(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)}) {
        if (candidate >= 0 && candidate <= 1)
            t[count++] = candidate;
    }
    return count;
}

}  // namespace

PathSide ClassifyPoint(const Vector2& p, std::span<const Vector2> path) {
    const std::size_t n = path.size();
    if (n < 3)
        return PathSide::Outside;
    const D2 point = ToD(p);
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const D2 a = ToD(path[j]);
        const D2 b = ToD(path[i]);
        // Tested before the crossing count, whose answer for a point on the boundary would depend
        // on which side the edge lies.
        if (SqrDistanceToSegment(point, a, b) <= kTolerance2)
            return PathSide::OnEdge;
        // Even-odd rule along a ray towards +x. The uneven comparison (> on both ends) counts a
        // corner at the point's height with the lower side, so two edges sharing it stay
        // consistent, and it skips horizontal edges, which would divide by zero below.
        if ((a.y > point.y) != (b.y > point.y)) {
            const double crossingX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < crossingX)
                inside = !inside;
        }
    }
    return inside ? PathSide::Inside : PathSide::Outside;
}

bool PointInPolygon(const Vector2& p, const Paths& paths) {
    if (paths.empty() || ClassifyPoint(p, paths[0]) == PathSide::Outside)
        return false;
    // Only points strictly inside a hole are removed, so a hole's rim is still solid. Paths with
    // fewer than three corners classify as Outside and remove nothing.
    for (std::size_t i = 1; i < paths.size(); ++i) {
        if (ClassifyPoint(p, paths[i]) == PathSide::Inside)
            return false;
    }
    return true;
}

Vector2 ClosestPointOnSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
    const D2 ab = ToD(b) - ToD(a);
    const double length2 = Dot(ab, ab);
    if (length2 == 0)
        return a;
    return At(a, b, std::clamp(Dot(ToD(p) - ToD(a), ab) / length2, 0.0, 1.0));
}

std::optional<SegmentIntersection> IntersectSegments(const Vector2& a0, const Vector2& a1, const Vector2& b0,
                                                     const Vector2& b1) {
    const D2 r = ToD(a1) - ToD(a0);
    const D2 s = ToD(b1) - ToD(b0);
    const D2 qp = ToD(b0) - ToD(a0);
    const double rr = Dot(r, r);
    const double ss = Dot(s, s);

    // Handled apart because the general case divides by both lengths. If both are points, a0 is
    // tested against b0 and both parameters are 0.
    if (rr == 0 || ss == 0) {
        // A point against a segment (or a point).
        const bool aIsPoint = rr == 0;
        const Vector2& point = aIsPoint ? a0 : b0;
        const Vector2& from = aIsPoint ? b0 : a0;
        const Vector2& to = aIsPoint ? b1 : a1;
        if (SqrDistanceToSegment(ToD(point), ToD(from), ToD(to)) > kTolerance2)
            return std::nullopt;
        const D2 along = ToD(to) - ToD(from);
        const double length2 = Dot(along, along);
        const double param =
            length2 > 0 ? std::clamp(Dot(ToD(point) - ToD(from), along) / length2, 0.0, 1.0) : 0;
        SegmentIntersection hit;
        hit.t = aIsPoint ? 0.0f : static_cast<float>(param);
        hit.u = aIsPoint ? static_cast<float>(param) : 0.0f;
        hit.point = point;
        return hit;
    }

    const double denominator = Cross(r, s);
    const double lengthR = std::sqrt(rr);
    const double lengthS = std::sqrt(ss);
    // The cross product is the product of the lengths and the sine of the angle between them, so
    // scaling the limit by both lengths makes this a test of the angle alone.
    if (std::abs(denominator) <= 1e-12 * lengthR * lengthS) {
        // Parallel: they meet only when collinear, along their overlap.
        if (std::abs(Cross(qp, r)) > kTolerance * lengthR)
            return std::nullopt;
        // The ends of b as fractions along a. With a running from x = 0 to 4 and b from 6 to 2,
        // they are 1.5 and 0.5, so the overlap is 0.5 to 1 and the hit lies at x = 2. Taking the
        // low end gives the contact nearest a0, which a raycast needs.
        const double t0 = Dot(qp, r) / rr;
        const double t1 = Dot(D2{qp.x + s.x, qp.y + s.y}, r) / rr;
        const double low = std::max(0.0, std::min(t0, t1));
        const double high = std::min(1.0, std::max(t0, t1));
        if (low > high + kTolerance / lengthR)
            return std::nullopt;
        SegmentIntersection hit;
        // The tolerance above lets low pass slightly beyond 1, so it is pulled back to a's end.
        hit.t = static_cast<float>(std::min(low, 1.0));
        hit.point = At(a0, a1, hit.t);
        hit.u = static_cast<float>(std::clamp(Dot(ToD(hit.point) - ToD(b0), s) / ss, 0.0, 1.0));
        return hit;
    }

    // Solves a0 + t·r = b0 + u·s. For (0, 0)–(4, 0) and (1, -1)–(1, 3), the denominator is 16 and
    // both numerators are 4, so t and u are 0.25 and the hit is (1, 0).
    const double t = Cross(qp, s) / denominator;
    const double u = Cross(qp, r) / denominator;
    // The tolerance is a distance; dividing it by each length turns it into a parameter, so long
    // segments get no more slack than short ones.
    const double slackT = kTolerance / lengthR;
    const double slackU = kTolerance / lengthS;
    if (t < -slackT || t > 1 + slackT || u < -slackU || u > 1 + slackU)
        return std::nullopt;
    SegmentIntersection hit;
    hit.t = static_cast<float>(std::clamp(t, 0.0, 1.0));
    hit.u = static_cast<float>(std::clamp(u, 0.0, 1.0));
    hit.point = At(a0, a1, hit.t);
    return hit;
}

// A ray that starts in the solid hits at distance 0 with its own reverse as normal; otherwise the
// nearest accepted edge wins. The direction must have unit length for the returned distance to be
// in world units.
std::optional<RayHit> RaycastPolygon(const Vector2& origin, const Vector2& direction, float maxDistance,
                                     const Paths& paths) {
    const int solidPaths = SolidPathCount(paths);
    if (solidPaths == 0)
        return std::nullopt;
    if (PointInPolygon(origin, paths))
        return RayHit{0, origin, -direction};
    // Written as a negation so that NaN is turned away as well.
    if (!(maxDistance > 0))
        return std::nullopt;

    // Nothing lies farther than the bounds' far corner, so an infinite ray becomes a finite segment.
    const Rect bounds = BoundsOfPolygon(paths);
    const float reachX = std::max(std::abs(bounds.XMin() - origin.x), std::abs(bounds.XMax() - origin.x));
    const float reachY = std::max(std::abs(bounds.YMin() - origin.y), std::abs(bounds.YMax() - origin.y));
    // Reaches of 6 and 8 with an infinite maxDistance give 10 + 1 = 11, one unit of margin past
    // the farthest corner.
    const float length = std::min(maxDistance, std::sqrt(reachX * reachX + reachY * reachY) + 1.0f);
    const Vector2 end = origin + direction * length;
    const bool hasHoles = solidPaths > 1;

    std::optional<RayHit> best;
    for (const Path& path : paths) {
        if (!Encloses(path))
            continue;
        // The callback returns false in all cases, so AnyEdge serves as a plain loop: a later edge
        // may be nearer than the first one hit.
        AnyEdge(path, [&](const Vector2& a, const Vector2& b) {
            const auto hit = IntersectSegments(origin, end, a, b);
            if (!hit)
                return false;
            const float distance = hit->t * length;
            // Comes before the hole test because that one walks the paths again. On a tie the edge
            // found first stays.
            if (best && distance >= best->distance)
                return false;
            // Edges of holes outside the outer path, and outer edges inside holes, bound nothing.
            if (hasHoles && !PointInPolygon(hit->point, paths))
                return false;
            best = RayHit{distance, hit->point, FacingNormal(a, b, direction)};
            return false;
        });
    }
    return best;
}

std::optional<RayHit> RaycastCircle(const Vector2& origin, const Vector2& direction, float maxDistance,
                                    const Vector2& center, float radius) {
    const double r = std::max(0.0f, radius);
    const D2 m = ToD(origin) - ToD(center);
    const double distance2 = Dot(m, m);
    if (std::sqrt(distance2) <= r + kTolerance)
        return RayHit{0, origin, -direction};
    // The offset from the centre, measured along the ray; it is negative while the ray approaches.
    const double b = Dot(m, ToD(direction));
    if (b >= 0)
        return std::nullopt;  // outside and heading away
    // Relies on a unit direction, which makes the quadratic's leading coefficient 1. From (-5, 0)
    // along (1, 0) at a circle of radius 2 around the origin, b is -5, the discriminant 25 - 21 =
    // 4 and t = 5 - 2 = 3, the nearer of the two crossings.
    const double discriminant = b * b - (distance2 - r * r);
    if (discriminant < 0)
        return std::nullopt;
    const double t = std::max(0.0, -b - std::sqrt(discriminant));
    if (!(t <= maxDistance))
        return std::nullopt;
    const Vector2 point = At(origin, origin + direction, t);
    const Vector2 normal = (point - center).Normalized();
    // With radius 0 the hit can coincide with the centre, which leaves no normal to take, so the
    // reversed ray stands in.
    return RayHit{static_cast<float>(t), point, normal.SqrMagnitude() > 0 ? normal : -direction};
}

bool CirclesOverlap(const Vector2& centerA, float radiusA, const Vector2& centerB, float radiusB) {
    const D2 d = ToD(centerA) - ToD(centerB);
    // Each radius is clamped by itself, so a negative one acts as a point and doesn't shorten the
    // other's reach.
    const double reach = std::max(0.0f, radiusA) + std::max(0.0f, radiusB) + kTolerance;
    return Dot(d, d) <= reach * reach;
}

bool CircleOverlapsPolygon(const Vector2& center, float radius, const Paths& paths) {
    const int solidPaths = SolidPathCount(paths);
    if (solidPaths == 0)
        return false;
    if (PointInPolygon(center, paths))
        return true;
    const double r = std::max(0.0f, radius);
    const double reach = r + kTolerance;
    const double reach2 = reach * reach;
    const D2 c = ToD(center);
    const auto withinReach = [&](const Vector2& p) {
        const D2 d = ToD(p) - c;
        return Dot(d, d) <= reach2;
    };

    // The centre is known to be outside the solid here, so without holes the nearest solid point
    // lies on an edge and one distance per edge settles it.
    if (solidPaths == 1) {
        return AnyEdge(paths[0], [&](const Vector2& a, const Vector2& b) {
            return SqrDistanceToSegment(c, ToD(a), ToD(b)) <= reach2;
        });
    }

    // With holes, the disc meets the solid part exactly when some corner of the solid's boundary
    // inside the disc is solid: a path corner, a point where the circle crosses an edge, or a
    // point where edges of two paths cross.
    const Rect disc = BoundsOfCircle(center, static_cast<float>(reach));
    for (std::size_t pi = 0; pi < paths.size(); ++pi) {
        const Path& path = paths[pi];
        if (!Encloses(path))
            continue;
        const bool found = AnyEdge(path, [&](const Vector2& a, const Vector2& b) {
            if (!BoundsTouch(disc, EdgeBounds(a, b)) || SqrDistanceToSegment(c, ToD(a), ToD(b)) > reach2)
                return false;
            // Testing a alone is enough: b comes up as the a of the path's next edge.
            if (withinReach(a) && PointInPolygon(a, paths))
                return true;
            double t[2];
            const int crossings = CircleCrossings(center, reach, a, b, t);
            for (int k = 0; k < crossings; ++k) {
                if (PointInPolygon(At(a, b, t[k]), paths))
                    return true;
            }
            // Starting after pi pairs each two paths once.
            for (std::size_t qi = pi + 1; qi < paths.size(); ++qi) {
                if (!Encloses(paths[qi]))
                    continue;
                const bool crossed = AnyEdge(paths[qi], [&](const Vector2& e, const Vector2& f) {
                    if (!BoundsTouch(disc, EdgeBounds(e, f)))
                        return false;
                    const auto hit = IntersectSegments(a, b, e, f);
                    return hit && withinReach(hit->point) && PointInPolygon(hit->point, paths);
                });
                if (crossed)
                    return true;
            }
            return false;
        });
        if (found)
            return true;
    }
    return false;
}

bool PolygonsOverlap(const Paths& a, const Paths& b) {
    const int solidA = SolidPathCount(a);
    const int solidB = SolidPathCount(b);
    if (solidA == 0 || solidB == 0)
        return false;
    const Rect boundsA = BoundsOfPolygon(a);
    const Rect boundsB = BoundsOfPolygon(b);
    if (!BoundsTouch(boundsA, boundsB))
        return false;
    // With one path each, a crossing lies on both outlines and so belongs to both shapes; the
    // costlier inBoth test is needed only with holes.
    const bool simple = solidA == 1 && solidB == 1;
    const auto inBoth = [&](const Vector2& p) { return PointInPolygon(p, a) && PointInPolygon(p, b); };

    // The overlap, when there is one, has a lowest-leftmost point, and that point is a path corner
    // or a crossing of edges from two different paths; so testing those finds every overlap.
    const auto cornerInBoth = [&](const Paths& paths, const Rect& otherBounds) {
        for (const Path& path : paths) {
            if (!Encloses(path))
                continue;
            for (const Vector2& corner : path) {
                if (BoundsContain(otherBounds, corner) && inBoth(corner))
                    return true;
            }
        }
        return false;
    };
    // Also catches one polygon lying wholly within the other, where no edges cross: a 1 × 1 square
    // inside a 10 × 10 one is found by its corners.
    if (cornerInBoth(a, boundsB) || cornerInBoth(b, boundsA))
        return true;

    const auto crossingInBoth = [&](const Path& p, const Path& q) {
        return AnyEdge(p, [&](const Vector2& p0, const Vector2& p1) {
            const Rect edge = EdgeBounds(p0, p1);
            // A point common to both shapes lies in both bounds, so an edge that misses either
            // can't supply one.
            if (!BoundsTouch(edge, boundsA) || !BoundsTouch(edge, boundsB))
                return false;
            return AnyEdge(q, [&](const Vector2& q0, const Vector2& q1) {
                if (!BoundsTouch(edge, EdgeBounds(q0, q1)))
                    return false;
                const auto hit = IntersectSegments(p0, p1, q0, q1);
                return hit && (simple || inBoth(hit->point));
            });
        });
    };
    for (const Path& p : a) {
        if (!Encloses(p))
            continue;
        for (const Path& q : b) {
            if (Encloses(q) && crossingInBoth(p, q))
                return true;
        }
    }
    // Crossings between the outer path and holes of the same polygon.
    for (const Paths* shape : {&a, &b}) {
        for (std::size_t i = 0; i < shape->size(); ++i) {
            for (std::size_t j = i + 1; j < shape->size(); ++j) {
                // Two enclosing paths in one shape mean that simple is false, so crossings found
                // here do go through inBoth. Relaxing how simple is computed would let a crossing
                // within one polygon pass as an overlap.
                if (Encloses((*shape)[i]) && Encloses((*shape)[j]) &&
                    crossingInBoth((*shape)[i], (*shape)[j]))
                    return true;
            }
        }
    }
    return false;
}

Rect BoundsOfPolygon(const Paths& paths) {
    // Holes only remove area, so the outer path bounds the polygon.
    if (paths.empty() || !Encloses(paths[0]))
        return Rect(0, 0, -1, -1);
    // The extremes are swapped so that the first corner replaces both.
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector2& corner : paths[0]) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Rect BoundsOfCircle(const Vector2& center, float radius) {
    const float r = std::max(0.0f, radius);
    // Centre (3, 1) with radius 2 gives a corner at (1, -1) and size 4 × 4. A radius of 0 gives
    // zero size, unlike the negative size of an empty polygon.
    return Rect(center.x - r, center.y - r, 2 * r, 2 * r);
}

}  // namespace Engine::Geometry2D
