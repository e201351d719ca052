/*
 * Finds walking routes over polygons by searching their corners as turning points. SetPolygons
 * must run first: it fills the corner lists and, on request, the table of corner pairs with a
 * clear line between them. FindPath tries the straight line, then snaps both ends to one polygon
 * and runs the lazy shortest-path search over its corners, reading the table where it can and
 * testing lines where it can't. GetPointNear uses the same line test to pick a reachable spot.
 */
#include "tavo/navigation/PolygonPathFinder.h"

#include <algorithm>
#include <limits>

#include "tavo/navigation/ShortestPath.h"

namespace Tavo {

void PolygonPathFinder::SetPolygons(std::vector<Engine::Geometry2D::Paths> polygons, float searchRadius,
                                    bool buildCache) {
    // Set before the cache is built, because IsLineClear reads the radius for each pair tested
    // below.
    searchRadius_ = searchRadius;
    area_.SetPolygons(std::move(polygons));
    corners_.clear();
    visible_.clear();
    for (const auto& polygon : area_.Polygons()) {
        std::vector<Engine::Vector2> corners;
        for (const auto& path : polygon)
            corners.insert(corners.end(), path.begin(), path.end());
        // Pushed for empty polygons too, so one index means the same polygon in corners_, visible_
        // and the area.
        corners_.push_back(std::move(corners));
    }
    hasCache_ = buildCache;
    if (!buildCache)
        return;
    for (const auto& corners : corners_) {
        const std::size_t n = corners.size();
        std::vector<std::vector<std::pair<std::uint32_t, float>>> rows(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Each pair is tested once, from the lower corner to the higher, and the answer is
            // entered in both rows. This is the same direction FindPath uses, so cached and fresh
            // answers agree.
            for (std::size_t j = i + 1; j < n; ++j) {
                if (IsLineClear(corners[i], corners[j])) {
                    const float distance = Engine::Vector2::Distance(corners[i], corners[j]);
                    rows[i].emplace_back(static_cast<std::uint32_t>(j), distance);
                    rows[j].emplace_back(static_cast<std::uint32_t>(i), distance);
                }
            }
        }
        // Flattens the rows. With three corners where only 0-1 and 1-2 are clear, start becomes 0,
        // 1, 3, 4 and corner becomes 1, 0, 2, 1.
        Neighbours visible;
        visible.start.reserve(n + 1);
        for (const auto& row : rows) {
            visible.start.push_back(static_cast<std::uint32_t>(visible.corner.size()));
            for (const auto& [corner, weight] : row) {
                visible.corner.push_back(corner);
                visible.weight.push_back(weight);
            }
        }
        // The extra last entry closes the final corner's row, so reading start[corner + 1] is
        // valid for every corner.
        visible.start.push_back(static_cast<std::uint32_t>(visible.corner.size()));
        visible_.push_back(std::move(visible));
    }
}

bool PolygonPathFinder::IsLineClear(const Engine::Vector2& a, const Engine::Vector2& b) const {
    return area_.IsLineClear(a, b, searchRadius_);
}

// True when either end lies inside the polygon or the segment crosses one of its outlines, holes
// included.
bool PolygonPathFinder::ProbeTouches(const Engine::Vector2& from, const Engine::Vector2& to,
                                     std::size_t polygon) const {
    const auto& paths = area_.Polygons()[polygon];
    if (paths.empty())
        return false;
    if (Engine::Geometry2D::PointInPolygon(from, paths) || Engine::Geometry2D::PointInPolygon(to, paths))
        return true;
    for (const auto& path : paths) {
        const std::size_t n = path.size();
        // j trails i by one and starts at the last point, so the closing edge is tested too. For
        // an empty path n - 1 wraps round, but the loop body doesn't run.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            if (Engine::Geometry2D::IntersectSegments(from, to, path[j], path[i]))
                return true;
        }
    }
    return false;
}

Engine::Vector2 PolygonPathFinder::GetNearestToMesh(const Engine::Vector2& point, std::size_t polygon) const {
    if (polygon >= area_.Polygons().size())
        return point;
    // A point on the ground is under both probes.
    if (Engine::Geometry2D::PointInPolygon(point, area_.Polygons()[polygon]))
        return point;
    // Half the probe's length on each side: a point 0.003 left of a vertical edge stays where it
    // is, while one 0.008 away reaches nothing and is moved to the edge.
    const Engine::Vector2 across{0.005f, 0.0f};
    const Engine::Vector2 up{0.0f, 0.005f};
    if (ProbeTouches(point - across, point + across, polygon) ||
        ProbeTouches(point - up, point + up, polygon))
        return point;
    return area_.NearestOnEdges(point, polygon);
}

PolygonPathFinder::Result PolygonPathFinder::FindPath(const Engine::Vector2& start,
                                                      const Engine::Vector2& target, bool useCache) const {
    Result result;
    if (IsEmpty() || IsLineClear(start, target)) {
        result.points = {target};
        return result;
    }

    std::size_t chosen = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        if (area_.Polygons()[i].empty())
            continue;
        const Engine::Vector2 snapped = GetNearestToMesh(start, i);
        // Squared distances are enough to compare, and the strict test below keeps the first
        // polygon on ties.
        const float distance = (snapped - start).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            chosen = i;
            result.snappedStart = snapped;
        }
    }
    result.snappedTarget = GetNearestToMesh(target, chosen);

    const std::vector<Engine::Vector2>& corners = corners_[chosen];
    // Search indices: 0 is the snapped start, 1 the snapped target, and corner k is k + 2. The
    // lambdas and the cache lookup below all rely on this shift.
    const int count = static_cast<int>(corners.size()) + 2;
    auto pointAt = [&](int i) -> const Engine::Vector2& {
        return i == 0   ? result.snappedStart
               : i == 1 ? result.snappedTarget
                        : corners[static_cast<std::size_t>(i - 2)];
    };
    // A pair is tested from its lower entry (rows of the start and of the target share their first
    // point), and only when the search needs its answer.
    auto straight = [&](int i, int j) {
        return Engine::Vector2::Distance(pointAt(std::min(i, j)), pointAt(std::max(i, j)));
    };
    auto isClear = [&](int i, int j) {
        return IsLineClear(pointAt(std::min(i, j)), pointAt(std::max(i, j)));
    };
    const bool cached = useCache && hasCache_ && chosen < visible_.size();
    const std::vector<int> chain = ShortestPathTestingLazily(
        count,
        [&](int current, const char* done, auto&& emit) {
            // The table covers corners only, so the start's row always takes the full loop below.
            if (cached && current >= 2) {
                // The corner's cached neighbours, and the target untested.
                const Neighbours& visible = visible_[chosen];
                const auto corner = static_cast<std::size_t>(current - 2);
                for (std::uint32_t at = visible.start[corner]; at < visible.start[corner + 1]; ++at)
                    emit(static_cast<int>(visible.corner[at]) + 2, visible.weight[at], false);
                // The start needs no entry here: the search begins from it, so it is done before
                // any corner is visited.
                if (!done[1])
                    emit(1, straight(current, 1), true);
                return;
            }
            for (int j = 0; j < count; ++j) {
                if (!done[j] && j != current)
                    emit(j, straight(current, j), true);
            }
        },
        isClear, 0, 1, MAXNODES);
    // Empty when the target can't be reached over clear lines from the snapped start.
    if (chain.empty()) {
        result.outcome = Outcome::NoSpanningTree;
        result.points = {target};
        return result;
    }
    for (int node : chain)
        result.points.push_back(pointAt(node));
    // A chain 0, 5, 1 leaves corner 3 and the snapped target. The size test keeps a lone point
    // from being removed. The front is compared because a chain cut at MAXNODES keeps the entries
    // nearest the target and may not begin with the start.
    if (result.points.size() >= 2 &&
        (result.points.front() == start || result.points.front() == result.snappedStart)) {
        result.points.erase(result.points.begin());
    }
    if (result.points.empty()) {
        result.outcome = Outcome::EmptyChain;
        result.points = {result.snappedStart};
        return result;
    }
    result.outcome = Outcome::Path;
    return result;
}

Engine::Vector2 PolygonPathFinder::GetPointNear(const Engine::Vector2& point, float minDistance,
                                                float maxDistance, Engine::Random& random) const {
    const Engine::Vector2 candidate =
        point + random.InsideUnitCircle() * random.Range(minDistance, maxDistance);
    if (IsLineClear(point, candidate))
        return candidate;
    const float length = Engine::Vector2::Distance(candidate, point);
    // Guards the division by length below.
    if (length <= 0.0f)
        return point;
    // The probes scale with the distance: for a length of 5 the radius is 0.1 and the step 0.2, so
    // neighbouring circles just meet, starting at the candidate.
    const float radius = 0.02f * length;
    const Engine::Vector2 towards = (point - candidate) / length;
    int touching = 0;
    for (float s = 0.0f; s <= length; s += 2.0f * radius) {
        const Engine::Vector2 probe = candidate + towards * s;
        // The second touching probe is returned, not the first. If the first touch in that example
        // is at 1.0 and the next probe touches too, the result lies 1.2 from the candidate.
        if (area_.CircleTouches(probe, radius) && ++touching == 2)
            return probe;
    }
    return point;
}

}  // namespace Tavo
