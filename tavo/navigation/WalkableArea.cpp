/*
 * Tests points, circles and straight lines against walkable polygons with holes. Everything rests
 * on SetPolygons, which stores the polygons and, when there is exactly one, flattens its edges
 * into arrays and files them in a grid. A line query on that single polygon gathers edges from the
 * grid, marks the parts of the line that run close to an edge, and settles the gaps by ray casting
 * and crossing parity; with several polygons it tests circle after circle instead. The const line
 * queries write shared mutable buffers and a one-point cache, so two of them must not run on the
 * same object at once.
 */
#include "tavo/navigation/WalkableArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tavo {
namespace {

constexpr float kWalkableMinRadius = 1e-4f;
constexpr float kWalkableInfinity = std::numeric_limits<float>::infinity();
// Edges are filed in every grid cell within this of them; probes wider than it use every edge.
constexpr float kWalkableGridPad = 0.1f;

// Where f0 + s·f1 lies in [lo, hi], as a span of s (empty when from > to).
void WalkableClipLinear(float f0, float f1, float lo, float hi, float& from, float& to) {
    // With a slope this near zero the value is constant along the line, so it is in range for
    // every s or for none, and dividing by f1 would give a useless result.
    if (std::fabs(f1) < 1e-12f) {
        if (f0 < lo || f0 > hi) {
            from = kWalkableInfinity;
            to = -kWalkableInfinity;
        }
        return;
    }
    // A negative f1 yields the bounds in reverse: 5 − s within [0, 3] gives s0 = 5 and s1 = 2,
    // swapped to 2…5. The result is intersected with the span passed in, so successive calls
    // narrow it.
    float s0 = (lo - f0) / f1;
    float s1 = (hi - f0) / f1;
    if (s0 > s1)
        std::swap(s0, s1);
    from = std::max(from, s0);
    to = std::min(to, s1);
}

// Where the line a + u·s is within r of the circle centre c.
void WalkableCircleSpan(float ax, float ay, float ux, float uy, float cx, float cy, float r, float& from,
                        float& to) {
    const float wx = cx - ax;
    const float wy = cy - ay;
    // Holds only for a unit u, as along is then the distance to the point of the line nearest c.
    // With a at the origin, u = (1, 0), c = (5, 3) and r = 5, along is 5, perp2 is 9 and h is 4,
    // so the line is in the circle from 1 to 9.
    const float along = wx * ux + wy * uy;
    const float perp2 = wx * wx + wy * wy - along * along;
    const float r2 = r * r;
    if (perp2 > r2)
        return;
    const float h = std::sqrt(r2 - perp2);
    // The span is widened rather than replaced, so the calls for both ends of an edge add up; a
    // miss returns earlier and leaves it untouched.
    from = std::min(from, along - h);
    to = std::max(to, along + h);
}

// Squared distance from p to segment a–b in doubles, as Geometry2D's point classification
// measures it (so both give the same on-edge answers).
double WalkableSqrDistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double abx = bx - ax;
    const double aby = by - ay;
    const double length2 = abx * abx + aby * aby;
    // An edge of zero length is measured as its first corner, which avoids dividing by zero.
    double t = length2 > 0 ? ((px - ax) * abx + (py - ay) * aby) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = px - (ax + abx * t);
    const double dy = py - (ay + aby * t);
    return dx * dx + dy * dy;
}

}  // namespace

void WalkableArea::SetPolygons(std::vector<Engine::Geometry2D::Paths> polygons) {
    for (auto& polygon : polygons) {
        if (polygon.empty() || polygon[0].size() < 3) {
            // Cleared but not erased, so that the other polygons keep the indices PolygonAt
            // returns and CircleTouches and NearestOnEdges accept.
            polygon.clear();
            continue;
        }
        // The search starts behind the outer path, which has passed the size test and must stay at
        // index 0, since every later path is treated as a hole.
        polygon.erase(std::remove_if(polygon.begin() + 1, polygon.end(),
                                     [](const Engine::Geometry2D::Path& path) { return path.size() < 3; }),
                      polygon.end());
    }
    polygons_ = std::move(polygons);
    // The remembered answer belongs to the old polygons.
    hasLastPoint_ = false;
    cornerX_.clear();
    cornerY_.clear();
    next_.clear();
    pathOf_.clear();
    edgeMinX_.clear();
    edgeMinY_.clear();
    edgeMaxX_.clear();
    edgeMaxY_.clear();
    // Only the single-polygon route reads the flat arrays and the grid; for any other count
    // IsLineClear takes the probes, which work on polygons_ itself.
    if (polygons_.size() != 1)
        return;
    for (std::size_t pathIndex = 0; pathIndex < polygons_[0].size(); ++pathIndex) {
        const auto& path = polygons_[0][pathIndex];
        const auto first = static_cast<std::uint32_t>(cornerX_.size());
        const std::size_t n = path.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Engine::Vector2& p = path[i];
            const Engine::Vector2& q = path[(i + 1) % n];
            cornerX_.push_back(p.x);
            cornerY_.push_back(p.y);
            // The last corner links back to the first of its own path: a triangle whose first
            // corner is 4 gets the links 5, 6, 4.
            next_.push_back(i + 1 < n ? first + static_cast<std::uint32_t>(i + 1) : first);
            pathOf_.push_back(static_cast<std::uint32_t>(pathIndex));
            edgeMinX_.push_back(std::min(p.x, q.x));
            edgeMinY_.push_back(std::min(p.y, q.y));
            edgeMaxX_.push_back(std::max(p.x, q.x));
            edgeMaxY_.push_back(std::max(p.y, q.y));
        }
    }
    BuildGrid();
}

// Also true when there are no polygons at all.
bool WalkableArea::IsEmpty() const {
    return std::all_of(polygons_.begin(), polygons_.end(),
                       [](const auto& polygon) { return polygon.empty(); });
}

bool WalkableArea::IsLineClear(const Engine::Vector2& a, const Engine::Vector2& b, float radius) const {
    const float d = Engine::Vector2::Distance(a, b);
    if (d <= 0.0f)
        return true;
    const float r = std::max(radius, kWalkableMinRadius);
    // A single polygon that was cleared has no edges to walk, so it falls through to the probes,
    // where nothing touches and the line is not clear.
    if (polygons_.size() == 1 && !polygons_[0].empty())
        return LineClearSinglePolygon(a, b, r);
    return IsLineClearByProbes(a, b, r);
}

bool WalkableArea::IsLineClearByProbes(const Engine::Vector2& a, const Engine::Vector2& b,
                                       float radius) const {
    const float d = Engine::Vector2::Distance(a, b);
    if (d <= 0.0f)
        return true;
    const float r = std::max(radius, kWalkableMinRadius);
    const float step = ProbeStep(r);
    const Engine::Vector2 u = (b - a) / d;
    for (long k = 0;; ++k) {
        const float s = static_cast<float>(k) * step;
        if (s >= d)
            return true;
        if (!CircleTouches(a + u * s, r))
            return false;
    }
}

void WalkableArea::BuildGrid() {
    grid_.cells.clear();
    grid_.cellStart.clear();
    if (cornerX_.empty())
        return;
    const auto [minX, maxX] = std::minmax_element(cornerX_.begin(), cornerX_.end());
    const auto [minY, maxY] = std::minmax_element(cornerY_.begin(), cornerY_.end());
    // The border is padded like the edges are, so an edge on the outline keeps its full margin
    // inside the grid, and the cell size stays above zero even when all corners coincide.
    grid_.x0 = *minX - kWalkableGridPad;
    grid_.y0 = *minY - kWalkableGridPad;
    const float width = *maxX - *minX + 2 * kWalkableGridPad;
    const float height = *maxY - *minY + 2 * kWalkableGridPad;
    // The cell count grows with the number of corners: 100 corners give 20 cells along the longer
    // side, while few or very many corners are held to 4 and 64.
    const int side =
        std::clamp(static_cast<int>(std::sqrt(static_cast<float>(cornerX_.size())) * 2.0f), 4, 64);
    grid_.size = std::max(width, height) / static_cast<float>(side);
    grid_.columns = std::max(1, static_cast<int>(std::ceil(width / grid_.size)));
    grid_.rows = std::max(1, static_cast<int>(std::ceil(height / grid_.size)));
    std::vector<std::vector<std::uint32_t>> buckets(static_cast<std::size_t>(grid_.columns * grid_.rows));
    // Each edge goes into every cell its padded bounding box overlaps. A long diagonal edge
    // therefore lands in cells it never comes near, which costs time but changes no answer,
    // because the queries measure each edge exactly.
    for (std::size_t k = 0; k < cornerX_.size(); ++k) {
        const int c0 = grid_.Column(edgeMinX_[k] - kWalkableGridPad);
        const int c1 = grid_.Column(edgeMaxX_[k] + kWalkableGridPad);
        const int r0 = grid_.Row(edgeMinY_[k] - kWalkableGridPad);
        const int r1 = grid_.Row(edgeMaxY_[k] + kWalkableGridPad);
        for (int row = r0; row <= r1; ++row) {
            for (int column = c0; column <= c1; ++column)
                buckets[static_cast<std::size_t>(row * grid_.columns + column)].push_back(
                    static_cast<std::uint32_t>(k));
        }
    }
    for (const auto& bucket : buckets) {
        grid_.cellStart.push_back(static_cast<std::uint32_t>(grid_.cells.size()));
        grid_.cells.insert(grid_.cells.end(), bucket.begin(), bucket.end());
    }
    // One entry beyond the last cell, so that cellStart[cell + 1] is a valid end for every cell,
    // including the last.
    grid_.cellStart.push_back(static_cast<std::uint32_t>(grid_.cells.size()));
    // Stamps start at 0, a value no running query uses because the counters are raised before use
    // and skip 0 when they wrap.
    stamp_.assign(cornerX_.size(), 0);
    groundStamp_.assign(cornerX_.size(), 0);
    groundStampValue_ = 0;
    pathInside_.assign(polygons_[0].size(), 0);
    pathOnEdge_.assign(polygons_[0].size(), 0);
}

bool WalkableArea::OnGroundByGrid(const Engine::Vector2& p) const {
    if (grid_.cellStart.empty())
        return Engine::Geometry2D::PointInPolygon(p, polygons_[0]);
    // A new stamp value marks all edges as unseen without clearing the array. When the counter
    // wraps to 0, old stamps could match again, so they are wiped once.
    if (++groundStampValue_ == 0) {
        std::fill(groundStamp_.begin(), groundStamp_.end(), 0);
        groundStampValue_ = 1;
    }
    std::fill(pathInside_.begin(), pathInside_.end(), 0);
    std::fill(pathOnEdge_.begin(), pathOnEdge_.end(), 0);
    const double tolerance2 = static_cast<double>(Engine::Geometry2D::kEdgeTolerance) *
                              static_cast<double>(Engine::Geometry2D::kEdgeTolerance);
    const double px = p.x;
    const double py = p.y;
    const int row = grid_.Row(p.y);
    for (int column = grid_.Column(p.x); column < grid_.columns; ++column) {
        const auto cell = static_cast<std::size_t>(row * grid_.columns + column);
        for (std::uint32_t at = grid_.cellStart[cell]; at < grid_.cellStart[cell + 1]; ++at) {
            const std::uint32_t k = grid_.cells[at];
            // An edge is usually filed in several cells of the row; counting it twice would flip
            // the parity back and lose the crossing.
            if (groundStamp_[k] == groundStampValue_)
                continue;
            groundStamp_[k] = groundStampValue_;
            const std::uint32_t m = next_[k];
            const double ax = cornerX_[k], ay = cornerY_[k], bx = cornerX_[m], by = cornerY_[m];
            const std::uint32_t path = pathOf_[k];
            // Being on the edge decides the matter for this path whatever its parity turns out to
            // be, so the crossing test can be skipped.
            if (WalkableSqrDistanceToSegment(px, py, ax, ay, bx, by) <= tolerance2) {
                pathOnEdge_[path] = 1;
                continue;
            }
            // The half-open comparison counts a corner level with p once for an outline passing
            // through that height, and it rules out horizontal edges, so by − ay is never zero in
            // the division below.
            if ((ay > py) != (by > py)) {
                const double crossingX = ax + (py - ay) * (bx - ax) / (by - ay);
                if (px < crossingX)
                    pathInside_[path] ^= 1;
            }
        }
    }
    // Boundaries belong to the ground: on the outer path counts as in, on a hole's as not in it.
    if (!pathOnEdge_[0] && !pathInside_[0])
        return false;
    // One hole that strictly contains p is enough to take it off the ground.
    for (std::size_t path = 1; path < pathInside_.size(); ++path) {
        if (!pathOnEdge_[path] && pathInside_[path])
            return false;
    }
    return true;
}

void WalkableArea::CollectCandidates(const Engine::Vector2& a, const Engine::Vector2& b, float r) const {
    candidates_.clear();
    // Cells hold only the edges within the pad, so for a wider radius the grid could miss some and
    // every edge has to be taken.
    if (r > kWalkableGridPad || grid_.cellStart.empty()) {
        for (std::size_t k = 0; k < cornerX_.size(); ++k)
            candidates_.push_back(static_cast<std::uint32_t>(k));
        return;
    }
    // Each edge enters candidates_ once per query. A duplicate would record its crossing twice and
    // spoil the parity that LineClearSinglePolygon relies on.
    if (++stampValue_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        stampValue_ = 1;
    }
    // Every cell the segment passes through (a grid walk): an edge within the pad of a point of
    // the segment is filed in that point's cell.
    auto visit = [&](int column, int row) {
        const auto cell = static_cast<std::size_t>(row * grid_.columns + column);
        for (std::uint32_t at = grid_.cellStart[cell]; at < grid_.cellStart[cell + 1]; ++at) {
            const std::uint32_t k = grid_.cells[at];
            if (stamp_[k] != stampValue_) {
                stamp_[k] = stampValue_;
                candidates_.push_back(k);
            }
        }
    };
    // Segment ends in units of cells, where column and row boundaries fall on whole numbers.
    const float fx = (a.x - grid_.x0) / grid_.size;
    const float fy = (a.y - grid_.y0) / grid_.size;
    const float gx = (b.x - grid_.x0) / grid_.size;
    const float gy = (b.y - grid_.y0) / grid_.size;
    int column = grid_.Column(a.x);
    int row = grid_.Row(a.y);
    const int endColumn = grid_.Column(b.x);
    const int endRow = grid_.Row(b.y);
    const int stepX = gx > fx ? 1 : -1;
    const int stepY = gy > fy ? 1 : -1;
    const float dx = std::fabs(gx - fx);
    const float dy = std::fabs(gy - fy);
    // The share of the segment needed to cross one cell. A segment spanning 4 columns has tDeltaX
    // = 0.25; starting at fx = 2.3 and going right, it meets the first boundary at 0.7 × 0.25 =
    // 0.175. Infinity keeps an axis without movement from being stepped.
    const float tDeltaX = dx > 0 ? 1.0f / dx : kWalkableInfinity;
    const float tDeltaY = dy > 0 ? 1.0f / dy : kWalkableInfinity;
    // Distances (in segment fractions) to the first column and row boundaries; points outside
    // the grid are clamped to its border cells, which then stand for them.
    float tMaxX = dx > 0 ? ((stepX > 0 ? std::floor(fx) + 1.0f - fx : fx - std::floor(fx)) * tDeltaX)
                         : kWalkableInfinity;
    float tMaxY = dy > 0 ? ((stepY > 0 ? std::floor(fy) + 1.0f - fy : fy - std::floor(fy)) * tDeltaY)
                         : kWalkableInfinity;
    visit(column, row);
    // Rounding or clamping can make the walk miss the end cell, so the number of steps is bounded
    // to guarantee that the loop ends.
    const int limit = grid_.columns + grid_.rows + 4;
    for (int guard = 0; guard < limit && (column != endColumn || row != endRow); ++guard) {
        // The nearer boundary is crossed first; on a tie the row moves first and the column
        // follows on the next pass.
        if (tMaxX < tMaxY) {
            tMaxX += tDeltaX;
            column = EdgeGrid::Clamp(column + stepX, grid_.columns);
        } else {
            tMaxY += tDeltaY;
            row = EdgeGrid::Clamp(row + stepY, grid_.rows);
        }
        visit(column, row);
    }
    // Clamping may leave the walk short of the far cell (a segment leaving the grid); the cells
    // of the end and its neighbours on the border cover what it skipped.
    visit(endColumn, endRow);
}

bool WalkableArea::OnGround(const Engine::Vector2& p) const {
    // Exact comparison is needed here, since a point only slightly different may lie on the other
    // side of an edge.
    if (hasLastPoint_ && lastPoint_.ExactlyEquals(p))
        return lastPointOnGround_;
    hasLastPoint_ = true;
    lastPoint_ = p;
    lastPointOnGround_ = OnGroundByGrid(p);
    return lastPointOnGround_;
}

// Expects a segment longer than zero, which IsLineClear has checked, because d is a divisor here.
// Probes within r of an edge pass without a ground test, as edges belong to the ground; so only
// the gaps between those spans can block the line.
bool WalkableArea::LineClearSinglePolygon(const Engine::Vector2& a, const Engine::Vector2& b, float r) const {
    const float d = Engine::Vector2::Distance(a, b);
    const float ux = (b.x - a.x) / d;
    const float uy = (b.y - a.y) / d;
    const float* xs = cornerX_.data();
    const float* ys = cornerY_.data();

    CollectCandidates(a, b, r);
    near_.clear();
    crossings_.clear();
    for (std::uint32_t k : candidates_) {
        const std::uint32_t m = next_[k];
        // Signed distances of the edge's two corners from the line, positive on one side and
        // negative on the other.
        const float cp = ux * (ys[k] - a.y) - uy * (xs[k] - a.x);
        const float cq = ux * (ys[m] - a.y) - uy * (xs[m] - a.x);
        // Crossings of the segment, with a half-open side rule so that a corner on the line is
        // counted once: the parity between two points off the edges says whether the ground
        // changes between them.
        if ((cp > 0.0f) != (cq > 0.0f)) {
            // The signs differ, so the divisor is not zero. With cp = 2 and cq = −1, t is 2/3: the
            // edge meets the line two thirds of the way from corner k to corner m.
            const float t = cp / (cp - cq);
            const float px = xs[k] + (xs[m] - xs[k]) * t;
            const float py = ys[k] + (ys[m] - ys[k]) * t;
            const float s = (px - a.x) * ux + (py - a.y) * uy;
            if (s > -r && s < d + r)
                crossings_.push_back(s);
        }
        // Both ends further than r on the same side of the line: the whole edge is.
        if ((cp > r && cq > r) || (cp < -r && cq < -r))
            continue;
        const float eax = xs[k], eay = ys[k], ebx = xs[m], eby = ys[m];
        // Where the segment is within r of this edge: the capsule around it, a convex set.
        float from = kWalkableInfinity;
        float to = -kWalkableInfinity;
        // The capsule is the union of a circle at each corner and a band between them. The span
        // starts out inverted, so it stays empty if the line misses all three.
        WalkableCircleSpan(a.x, a.y, ux, uy, eax, eay, r, from, to);
        WalkableCircleSpan(a.x, a.y, ux, uy, ebx, eby, r, from, to);
        const float ex = ebx - eax;
        const float ey = eby - eay;
        const float length = std::sqrt(ex * ex + ey * ey);
        if (length > 0.0f) {
            const float tx = ex / length;
            const float ty = ey / length;
            const float ox = a.x - eax;
            const float oy = a.y - eay;
            float slabFrom = -kWalkableInfinity;
            float slabTo = kWalkableInfinity;
            // The first clip keeps the part of the line lying between the edge's ends, the second
            // the part within r to either side of it. For an edge of zero length the band is
            // skipped and the circles suffice.
            WalkableClipLinear(ox * tx + oy * ty, ux * tx + uy * ty, 0.0f, length, slabFrom, slabTo);
            WalkableClipLinear(-ox * ty + oy * tx, -ux * ty + uy * tx, -r, r, slabFrom, slabTo);
            if (slabFrom <= slabTo) {
                from = std::min(from, slabFrom);
                to = std::max(to, slabTo);
            }
        }
        // Cut to the segment itself; a span wholly before a or beyond b turns inverted and is
        // dropped.
        from = std::max(from, 0.0f);
        to = std::min(to, d);
        if (from <= to)
            near_.push_back({from, to});
    }

    // The sweep below finds gaps by comparing each span with the furthest point reached so far,
    // which works only in order of start.
    std::sort(near_.begin(), near_.end(), [](const Span& x, const Span& y) { return x.from < y.from; });
    const float step = ProbeStep(r);
    // The ground is known at one probe of a stretch; the next stretch's differs by the parity of
    // the crossings in between.
    bool haveReference = false;
    float referenceAt = 0.0f;
    bool referenceOnGround = false;
    // Each stretch between near spans lies wholly on or off the ground; only its first probe
    // needs a look.
    auto stretchIsOffGround = [&](float from, float to, bool fromIsStart) {
        // Finds the first probe strictly beyond the previous span, or probe 0 at the start. With
        // step 1 and from = 2.4 it is probe 3; if rounding puts it at or before from, it moves on
        // by one.
        float k = fromIsStart ? 0.0f : std::floor(from / step) + 1.0f;
        float s = k * step;
        if (!fromIsStart && s <= from) {
            k += 1.0f;
            s = k * step;
        }
        // No probe falls into this gap, so it cannot block the line, even if the ground is missing
        // there. A gap from 2.4 to 2.8 with step 1 is such a case.
        if (s >= to || s >= d)
            return false;
        bool onGround;
        if (!haveReference) {
            // Only the start goes through the cache; the other probe positions would just
            // overwrite it.
            onGround = s == 0.0f ? OnGround(a) : OnGroundByGrid({a.x + ux * s, a.y + uy * s});
        } else {
            int between = 0;
            // An odd number of crossings since the reference flips its answer, an even number
            // keeps it. The gaps are visited in ascending order, so s lies beyond referenceAt.
            for (float c : crossings_)
                between += (c > referenceAt && c < s) ? 1 : 0;
            onGround = referenceOnGround != ((between % 2) == 1);
        }
        haveReference = true;
        referenceAt = s;
        referenceOnGround = onGround;
        return !onGround;
    };
    float reached = 0.0f;
    bool atStart = true;
    for (const Span& span : near_) {
        if (span.from > reached && stretchIsOffGround(reached, span.from, atStart))
            return false;
        // A span of just 0…0 does not move reached, yet it covers probe 0, so atStart has to be
        // dropped all the same.
        if (span.to > reached || atStart) {
            reached = std::max(reached, span.to);
            atStart = false;
        }
    }
    // What remains behind the last span, or the whole segment if no edge came near it.
    return !(d > reached && stretchIsOffGround(reached, d, atStart));
}

bool WalkableArea::Contains(const Engine::Vector2& p) const {
    return PolygonAt(p) >= 0;
}

// Where polygons overlap, the lowest index wins.
int WalkableArea::PolygonAt(const Engine::Vector2& p) const {
    for (std::size_t i = 0; i < polygons_.size(); ++i) {
        if (!polygons_[i].empty() && Engine::Geometry2D::PointInPolygon(p, polygons_[i]))
            return static_cast<int>(i);
    }
    return -1;
}

bool WalkableArea::CircleTouches(const Engine::Vector2& p, float radius, int index) const {
    for (std::size_t i = 0; i < polygons_.size(); ++i) {
        if (index >= 0 && static_cast<int>(i) != index)
            continue;
        if (!polygons_[i].empty() && Engine::Geometry2D::CircleOverlapsPolygon(p, radius, polygons_[i]))
            return true;
    }
    return false;
}

Engine::Vector2 WalkableArea::NearestOnEdges(const Engine::Vector2& p, std::size_t index) const {
    if (index >= polygons_.size() || polygons_[index].empty())
        return p;
    Engine::Vector2 best = p;
    float bestDistance = kWalkableInfinity;
    for (const auto& path : polygons_[index]) {
        const std::size_t n = path.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Engine::Vector2& from = path[i];
            const Engine::Vector2& to = path[(i + 1) % n];
            // The result is a sample and not the exact nearest point: on an edge from x = 0 to x =
            // 4 the samples are 0.4 apart, so p at x = 1.3 gives 1.2.
            for (int k = 0; k <= 10; ++k) {
                const Engine::Vector2 sample =
                    Engine::Vector2::LerpUnclamped(from, to, static_cast<float>(k) / 10.0f);
                const float distance = (sample - p).SqrMagnitude();
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = sample;
                }
            }
        }
    }
    return best;
}

}  // namespace Tavo
