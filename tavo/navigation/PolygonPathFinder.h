#pragma once
// The path search of the polygon navigation engine, on plain world-space geometry (no scene
// objects), so it can be tested and measured on its own.
//
// The walkable ground is a list of polygons (outer path, then holes). Each polygon's corners, path
// by path, are the candidate turning points. With the cache, the walkability of every pair of
// corners of each polygon is worked out once (SetPolygons) and kept as each corner's list of
// walkable neighbours; each query then tests only pairs with the start or the target. Without it,
// every pair is tested during the query. Either way a pair is tested only when the search needs
// its answer (ShortestPathTestingLazily), which gives the same path as testing all of them. A pair
// is walkable when the straight line from its lower entry (start, target, then the corners in
// order) to the other is clear, and then in both directions.
//
// FindPath(start, target):
// 1. When the straight segment is clear, the path is [target].
// 2. Otherwise the start is snapped to each polygon (GetNearestToMesh); the polygon whose snapped
//    start is nearest (the first on ties) is used, and the target is snapped to it too.
// 3. The shortest chain from the snapped start to the snapped target over the corners
//    (ShortestPath.h), at most MAXNODES entries; its first point is dropped when it is the start or
//    the snapped start.
// 4. No chain: the outcome NoSpanningTree and the path [target] (the caller warns).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "tavo/navigation/WalkableArea.h"

namespace Tavo {

class PolygonPathFinder {
public:
    static constexpr int MAXNODES = 1000;

    enum class Outcome : int { Straight = 0, Path = 1, NoSpanningTree = 2, EmptyChain = 3 };
    struct Result {
        std::vector<Engine::Vector2> points;
        Outcome outcome = Outcome::Straight;
        Engine::Vector2 snappedStart;
        Engine::Vector2 snappedTarget;
    };

    // searchRadius is the probe radius (see WalkableArea::IsLineClear). With buildCache the corner
    // pairs are tested now (quadratic in the corners).
    void SetPolygons(std::vector<Engine::Geometry2D::Paths> polygons, float searchRadius, bool buildCache);
    void SetSearchRadius(float searchRadius) { searchRadius_ = searchRadius; }
    float SearchRadius() const { return searchRadius_; }
    bool HasCache() const { return hasCache_; }
    bool IsEmpty() const { return area_.IsEmpty(); }
    const WalkableArea& Area() const { return area_; }
    // All corners of polygon i, path by path.
    const std::vector<Engine::Vector2>& Corners(std::size_t polygon) const { return corners_[polygon]; }
    std::size_t PolygonCount() const { return corners_.size(); }

    bool IsLineClear(const Engine::Vector2& a, const Engine::Vector2& b) const;
    // The point itself when a probe of 0.01 across it (left to right, else bottom to top) touches
    // the polygon; otherwise the nearest sampled edge point of the polygon.
    Engine::Vector2 GetNearestToMesh(const Engine::Vector2& point, std::size_t polygon) const;
    // useCache false: every pair is tested even when a cache exists.
    Result FindPath(const Engine::Vector2& start, const Engine::Vector2& target, bool useCache = true) const;
    // A random point minDistance..maxDistance away that can be walked to in a straight line, else
    // a point on the way back towards `point` that touches the ground, else `point`.
    Engine::Vector2 GetPointNear(const Engine::Vector2& point, float minDistance, float maxDistance,
                                 Engine::Random& random) const;

private:
    bool ProbeTouches(const Engine::Vector2& from, const Engine::Vector2& to, std::size_t polygon) const;

    WalkableArea area_;
    std::vector<std::vector<Engine::Vector2>> corners_;
    // Per polygon, the corners each corner can walk to in a straight line, with the distance
    // (compressed rows: corner i's are at start[i] .. start[i + 1]).
    struct Neighbours {
        std::vector<std::uint32_t> start;
        std::vector<std::uint32_t> corner;
        std::vector<float> weight;
    };
    std::vector<Neighbours> visible_;
    float searchRadius_ = 0.02f;
    bool hasCache_ = false;
};

}  // namespace Tavo
