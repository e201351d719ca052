#pragma once
// The walkable ground of a navigation mesh as plain geometry in world units: one or more polygons,
// each an outer path with holes cut out (Engine::Geometry2D rules: either winding, edges belong to
// the ground). Answers the navigation engine's questions without physics queries:
//
// - IsLineClear(a, b, radius): probes circles of `radius` at a + u·s for s = 0, step, 2·step, …
//   while s < |b − a| (step = 100 × radius²); clear when every probe touches the ground. A
//   zero-length segment is clear. The answer is the one the per-probe test would give, found by
//   working out along the segment where the ground is within `radius` (per edge) and whether the
//   stretches in between lie on or off the ground (by edge crossings), so a query costs one pass
//   over the edges instead of one polygon test per probe. Allocates nothing once warmed up.
// - Contains(p): on the ground of any polygon.
// - NearestOnEdges(p, polygon): the sampled edge point nearest to p (eleven samples per edge).
//
// Holes are expected inside their outer path and apart from each other; NavigationMesh reports
// holes that are not.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics2d/Geometry2D.h"

namespace Tavo {

class WalkableArea {
public:
    // Replaces the polygons (world space). Paths with fewer than three corners are dropped; a
    // polygon whose outer path encloses nothing is kept empty.
    void SetPolygons(std::vector<Engine::Geometry2D::Paths> polygons);
    const std::vector<Engine::Geometry2D::Paths>& Polygons() const { return polygons_; }
    bool IsEmpty() const;

    // radius is clamped to at least 1e-4 so the probes always advance.
    bool IsLineClear(const Engine::Vector2& a, const Engine::Vector2& b, float radius) const;
    // The same answer computed probe by probe (kept for tests and as the reference).
    bool IsLineClearByProbes(const Engine::Vector2& a, const Engine::Vector2& b, float radius) const;

    bool Contains(const Engine::Vector2& p) const;
    // True when a circle at p touches the ground of polygon `index` (any polygon for -1).
    bool CircleTouches(const Engine::Vector2& p, float radius, int index = -1) const;
    // For polygon `index`: every edge of every path (each corner to the next, the last to the
    // first) sampled at t = 0, 0.1, …, 1; the sample nearest to p, the first found on ties. p itself
    // for a missing polygon.
    Engine::Vector2 NearestOnEdges(const Engine::Vector2& p, std::size_t index) const;
    // The first polygon containing p, or -1.
    int PolygonAt(const Engine::Vector2& p) const;

    static float ProbeStep(float radius) { return 100.0f * radius * radius; }

private:
    // Segment-local spans, in distance along the segment.
    struct Span {
        float from;
        float to;
    };

    bool LineClearSinglePolygon(const Engine::Vector2& a, const Engine::Vector2& b, float radius) const;

    std::vector<Engine::Geometry2D::Paths> polygons_;
    // The first polygon's corners, path after path, as flat arrays the edge walk runs through;
    // edge k goes from corner k to corner next_[k].
    std::vector<float> cornerX_, cornerY_;
    std::vector<std::uint32_t> next_;
    // The path (0 outer, then holes) of each edge.
    std::vector<std::uint32_t> pathOf_;
    std::vector<float> edgeMinX_, edgeMinY_, edgeMaxX_, edgeMaxY_;
    // A uniform grid filing each edge in the cells near it (compressed rows).
    struct EdgeGrid {
        float x0 = 0, y0 = 0, size = 1;
        int columns = 0, rows = 0;
        std::vector<std::uint32_t> cellStart;
        std::vector<std::uint32_t> cells;
        int Column(float x) const { return Clamp(static_cast<int>((x - x0) / size), columns); }
        int Row(float y) const { return Clamp(static_cast<int>((y - y0) / size), rows); }
        static int Clamp(int v, int n) { return v < 0 ? 0 : v >= n ? n - 1 : v; }
    };
    void BuildGrid();
    // The edges that may lie within r of the segment, into candidates_.
    void CollectCandidates(const Engine::Vector2& a, const Engine::Vector2& b, float r) const;
    // Point-in-polygon for the first polygon, remembering the last point asked about (a row of
    // queries shares its start).
    bool OnGround(const Engine::Vector2& p) const;
    // The same answer as Geometry2D::PointInPolygon on the first polygon, from the edges filed in
    // the grid row of p at and to the right of it (the only ones its rightward ray can cross, and
    // its own cell holds the edges it may lie on).
    bool OnGroundByGrid(const Engine::Vector2& p) const;

    EdgeGrid grid_;
    mutable std::vector<std::uint32_t> candidates_;
    mutable std::vector<std::uint32_t> stamp_;
    mutable std::uint32_t stampValue_ = 0;
    mutable bool hasLastPoint_ = false;
    mutable Engine::Vector2 lastPoint_;
    mutable bool lastPointOnGround_ = false;
    mutable std::vector<Span> near_;
    mutable std::vector<float> crossings_;
    mutable std::vector<std::uint32_t> groundStamp_;
    mutable std::uint32_t groundStampValue_ = 0;
    mutable std::vector<char> pathInside_;
    mutable std::vector<char> pathOnEdge_;
};

}  // namespace Tavo
