#include "tavo/navigation/WalkableArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tavo {
namespace {

constexpr float kWalkableMinRadius = 1e-4f;
constexpr float kWalkableInfinity = std::numeric_limits<float>::infinity();

// Where f0 + s·f1 lies in [lo, hi], as a span of s (empty when from > to).
void WalkableClipLinear(float f0, float f1, float lo, float hi, float& from, float& to) {
    if (std::fabs(f1) < 1e-12f) {
        if (f0 < lo || f0 > hi) {
            from = kWalkableInfinity;
            to = -kWalkableInfinity;
        }
        return;
    }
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
    const float along = wx * ux + wy * uy;
    const float perp2 = wx * wx + wy * wy - along * along;
    const float r2 = r * r;
    if (perp2 > r2)
        return;
    const float h = std::sqrt(r2 - perp2);
    from = std::min(from, along - h);
    to = std::max(to, along + h);
}

}  // namespace

void WalkableArea::SetPolygons(std::vector<Engine::Geometry2D::Paths> polygons) {
    for (auto& polygon : polygons) {
        if (polygon.empty() || polygon[0].size() < 3) {
            polygon.clear();
            continue;
        }
        polygon.erase(std::remove_if(polygon.begin() + 1, polygon.end(),
                                     [](const Engine::Geometry2D::Path& path) { return path.size() < 3; }),
                      polygon.end());
    }
    polygons_ = std::move(polygons);
    edges_.clear();
    if (polygons_.size() != 1)
        return;
    for (const auto& path : polygons_[0]) {
        const std::size_t n = path.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Engine::Vector2& p = path[j];
            const Engine::Vector2& q = path[i];
            edges_.push_back({p.x, p.y, q.x, q.y, std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x),
                              std::max(p.y, q.y)});
        }
    }
}

bool WalkableArea::IsEmpty() const {
    return std::all_of(polygons_.begin(), polygons_.end(), [](const auto& polygon) { return polygon.empty(); });
}

bool WalkableArea::IsLineClear(const Engine::Vector2& a, const Engine::Vector2& b, float radius) const {
    const float d = Engine::Vector2::Distance(a, b);
    if (d <= 0.0f)
        return true;
    const float r = std::max(radius, kWalkableMinRadius);
    if (polygons_.size() == 1 && !polygons_[0].empty())
        return LineClearSinglePolygon(a, b, r);
    return IsLineClearByProbes(a, b, r);
}

bool WalkableArea::IsLineClearByProbes(const Engine::Vector2& a, const Engine::Vector2& b, float radius) const {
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

bool WalkableArea::LineClearSinglePolygon(const Engine::Vector2& a, const Engine::Vector2& b, float r) const {
    const float d = Engine::Vector2::Distance(a, b);
    const float ux = (b.x - a.x) / d;
    const float uy = (b.y - a.y) / d;
    const float boxMinX = std::min(a.x, b.x) - r;
    const float boxMinY = std::min(a.y, b.y) - r;
    const float boxMaxX = std::max(a.x, b.x) + r;
    const float boxMaxY = std::max(a.y, b.y) + r;

    near_.clear();
    crossings_.clear();
    for (const Edge& e : edges_) {
        // Crossings of the whole line before the segment's end, with a half-open side rule so that
        // a corner on the line is counted once: the parity before a point says whether it is on
        // the ground.
        const float cp = ux * (e.ay - a.y) - uy * (e.ax - a.x);
        const float cq = ux * (e.by - a.y) - uy * (e.bx - a.x);
        if ((cp > 0.0f) != (cq > 0.0f)) {
            const float t = cp / (cp - cq);
            const float px = e.ax + (e.bx - e.ax) * t;
            const float py = e.ay + (e.by - e.ay) * t;
            const float s = (px - a.x) * ux + (py - a.y) * uy;
            if (s < d)
                crossings_.push_back(s);
        }
        if (e.maxX < boxMinX || e.minX > boxMaxX || e.maxY < boxMinY || e.minY > boxMaxY)
            continue;
        // Where the segment is within r of this edge: the capsule around it, a convex set.
        float from = kWalkableInfinity;
        float to = -kWalkableInfinity;
        WalkableCircleSpan(a.x, a.y, ux, uy, e.ax, e.ay, r, from, to);
        WalkableCircleSpan(a.x, a.y, ux, uy, e.bx, e.by, r, from, to);
        const float ex = e.bx - e.ax;
        const float ey = e.by - e.ay;
        const float length = std::sqrt(ex * ex + ey * ey);
        if (length > 0.0f) {
            const float tx = ex / length;
            const float ty = ey / length;
            const float ox = a.x - e.ax;
            const float oy = a.y - e.ay;
            float slabFrom = -kWalkableInfinity;
            float slabTo = kWalkableInfinity;
            WalkableClipLinear(ox * tx + oy * ty, ux * tx + uy * ty, 0.0f, length, slabFrom, slabTo);
            WalkableClipLinear(-ox * ty + oy * tx, -ux * ty + uy * tx, -r, r, slabFrom, slabTo);
            if (slabFrom <= slabTo) {
                from = std::min(from, slabFrom);
                to = std::max(to, slabTo);
            }
        }
        from = std::max(from, 0.0f);
        to = std::min(to, d);
        if (from <= to)
            near_.push_back({from, to});
    }

    std::sort(near_.begin(), near_.end(), [](const Span& x, const Span& y) { return x.from < y.from; });
    const float step = ProbeStep(r);
    // Each stretch between near spans lies wholly on or off the ground; only its first probe
    // needs a look.
    auto stretchIsOffGround = [&](float from, float to, bool fromIsStart) {
        float k = fromIsStart ? 0.0f : std::floor(from / step) + 1.0f;
        float s = k * step;
        if (!fromIsStart && s <= from) {
            k += 1.0f;
            s = k * step;
        }
        if (s >= to || s >= d)
            return false;
        int before = 0;
        for (float c : crossings_)
            before += c < s ? 1 : 0;
        return (before % 2) == 0;
    };
    float reached = 0.0f;
    bool atStart = true;
    for (const Span& span : near_) {
        if (span.from > reached && stretchIsOffGround(reached, span.from, atStart))
            return false;
        if (span.to > reached || atStart) {
            reached = std::max(reached, span.to);
            atStart = false;
        }
    }
    return !(d > reached && stretchIsOffGround(reached, d, atStart));
}

bool WalkableArea::Contains(const Engine::Vector2& p) const {
    return PolygonAt(p) >= 0;
}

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
            for (int k = 0; k <= 10; ++k) {
                const Engine::Vector2 sample = Engine::Vector2::LerpUnclamped(from, to, static_cast<float>(k) / 10.0f);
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
