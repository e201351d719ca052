/*
 * Answers point, ray and circle queries by narrowing the colliders through a grid, running the
 * exact shape test on the candidates and ranking what passes. Joining and leaving keep one list
 * sorted by creation order; the grid refers to colliders by their index in that list, so either
 * change marks the grid stale and the next query that uses it rebuilds it first. The grid state is
 * mutable because const queries refresh it. Trigger contacts work from the same list but not from
 * the grid.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace Engine {
namespace {

Physics2D* current = nullptr;

Physics2D& DefaultService() {
    static Physics2D service;
    return service;
}

bool CreatedBefore(const Collider2D* a, const Collider2D* b) {
    return a->CreationOrder() < b->CreationOrder();
}

// Widens by a hair more than rounding could ever shift a bound, so the grid never misses a collider
// that the exact tests would accept.
float Lower(float value) {
    // The margin grows with the value, as float spacing does: about 0.000001 at 0 and about 0.001
    // at 1000.
    return value - 1e-6f * (1 + std::fabs(value));
}
float Upper(float value) {
    return value + 1e-6f * (1 + std::fabs(value));
}

// Where a collider with these world bounds can be hit: BoundsContain and BoundsTouch accept up to
// kEdgeTolerance beyond them. Empty bounds hit nothing.
ColliderGrid::Area ReachOf(const Rect& bounds) {
    if (bounds.width < 0 || bounds.height < 0)
        return {};
    const float t = Geometry2D::kEdgeTolerance;
    return {Lower(bounds.x - t), Lower(bounds.y - t), Upper(bounds.x + bounds.width + t),
            Upper(bounds.y + bounds.height + t)};
}

// The region a query's own bounds can touch a collider's bounds in (see BoundsTouch).
ColliderGrid::Area QueryArea(const Rect& query) {
    const float t = Geometry2D::kEdgeTolerance;
    // The lower sides need no tolerance of their own, because ReachOf already extends each
    // collider's upper sides by it.
    return {Lower(query.x), Lower(query.y), Upper(query.x + query.width + t),
            Upper(query.y + query.height + t)};
}

bool SameRect(const Rect& a, const Rect& b) {
    // Compares exactly, so even the smallest shift counts as a change; a NaN is unequal to itself
    // and counts as one too.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

Physics2D::~Physics2D() {
    // Unhooks each collider directly instead of calling Remove, which would erase from the list
    // being walked; a collider that outlives the service keeps no dangling pointer to it.
    for (Collider2D* collider : colliders_)
        collider->physics_ = nullptr;
    colliders_.clear();
    contacts_.Clear();
    if (current == this)
        current = nullptr;
}

void Physics2D::SetCurrent(Physics2D* physics) {
    current = physics;
}

Physics2D& Physics2D::Current() {
    return current ? *current : DefaultService();
}

Physics2D* Physics2D::CurrentOrNull() {
    return current;
}

void Physics2D::Add(Collider2D& collider) {
    if (collider.physics_ == this)
        return;
    // A collider belongs to one service at a time, so its contacts in the old one end, with exit
    // callbacks, before it joins here.
    if (collider.physics_)
        collider.physics_->Remove(collider, true);
    colliders_.insert(std::lower_bound(colliders_.begin(), colliders_.end(), &collider, CreatedBefore),
                      &collider);
    collider.physics_ = this;
    indexStale_ = true;
}

void Physics2D::Remove(Collider2D& collider, bool sendExits) {
    auto found = std::lower_bound(colliders_.begin(), colliders_.end(), &collider, CreatedBefore);
    // The search only gives a position, so the pointer is compared before erasing; an absent
    // collider takes nothing out of the list.
    if (found != colliders_.end() && *found == &collider)
        colliders_.erase(found);
    collider.physics_ = nullptr;
    indexStale_ = true;
    // Comes last, so that exit callbacks which run queries already find the collider gone from the
    // list.
    contacts_.EndContactsOf(collider, sendExits);
}

bool Physics2D::Qualifies(const Collider2D& collider, std::uint32_t layerMask) const {
    return LayerMask::Contains(layerMask, collider.GetLayer()) &&
           (queriesHitTriggers_ || !collider.IsTrigger());
}

Physics2D::Rank Physics2D::RankOf(const Collider2D& collider) const {
    return Rank{sortKeyProvider_ ? sortKeyProvider_(collider) : 0, collider.GetWorldShape().depth,
                collider.CreationOrder()};
}

// Key 5 comes before key 3 at any depth; with equal keys, depth 1 comes before depth 2.
bool Physics2D::Before(const Rank& a, const Rank& b) {
    if (a.key != b.key)
        return a.key > b.key;
    if (a.depth != b.depth)
        return a.depth < b.depth;
    return a.order < b.order;
}

void Physics2D::UpdateIndex() const {
    if (!indexStale_ && Transform::ChangeCount() == indexedTransformChanges_)
        return;
    // Some transform changed somewhere: only a collider whose bounds moved to other cells makes the
    // grid stale; within its cells, its new bounds are just noted.
    for (std::size_t i = 0; i < colliders_.size() && !indexStale_; ++i) {
        // The saved entries line up with colliders_ here, since a join or leave sets the stale
        // flag and this loop is then skipped.
        const Rect& bounds = colliders_[i]->GetWorldShape().bounds;
        if (SameRect(bounds, indexedBounds_[i]))
            continue;
        const ColliderGrid::Area reach = ReachOf(bounds);
        if (index_.FilesSame(static_cast<std::uint32_t>(i), reaches_[i], reach)) {
            indexedBounds_[i] = bounds;
            reaches_[i] = reach;
        } else {
            indexStale_ = true;
        }
    }
    if (indexStale_) {
        indexedBounds_.resize(colliders_.size());
        reaches_.resize(colliders_.size());
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            indexedBounds_[i] = colliders_[i]->GetWorldShape().bounds;
            reaches_[i] = ReachOf(indexedBounds_[i]);
        }
        index_.Build(reaches_);
        indexStale_ = false;
    }
    // Read after the world shapes, whose matrices are all current now.
    indexedTransformChanges_ = Transform::ChangeCount();
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, std::uint32_t layerMask) const {
    UpdateIndex();
    Collider2D* best = nullptr;
    Rank bestRank{};
    index_.VisitPoint(point, [&](std::uint32_t i) {
        Collider2D* collider = colliders_[i];
        if (!Qualifies(*collider, layerMask) || !collider->GetWorldShape().ContainsPoint(point))
            return;
        const Rank rank = RankOf(*collider);
        if (!best || Before(rank, bestRank)) {
            best = collider;
            bestRank = rank;
        }
    });
    return best;
}

void Physics2D::OverlapPointAll(const Vector2& point, std::uint32_t layerMask,
                                std::vector<Collider2D*>& results) const {
    UpdateIndex();
    std::vector<std::pair<Rank, Collider2D*>> hits;
    index_.VisitPoint(point, [&](std::uint32_t i) {
        Collider2D* collider = colliders_[i];
        if (Qualifies(*collider, layerMask) && collider->GetWorldShape().ContainsPoint(point))
            hits.emplace_back(RankOf(*collider), collider);
    });
    std::sort(hits.begin(), hits.end(),
              [](const auto& a, const auto& b) { return Before(a.first, b.first); });
    results.clear();
    for (const auto& hit : hits)
        results.push_back(hit.second);
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float length,
                                std::uint32_t layerMask) const {
    const Vector2 unit = direction.Normalized();
    RaycastHit2D result;
    // Written as a negation so that a NaN length also ends up in the point test.
    if (!(length > 0) || unit.SqrMagnitude() == 0) {
        result.collider = OverlapPoint(origin, layerMask);
        if (result.collider)
            result.point = origin;
        return result;
    }

    const bool finite = std::isfinite(length);
    Rect sweep(0, 0, -1, -1);
    if (finite) {
        const Vector2 end = origin + unit * length;
        // The ray may run towards smaller coordinates, so the corners are ordered first: from x =
        // 5 going left for 3 units, the sweep spans 2 to 5.
        sweep = Rect::MinMaxRect(std::min(origin.x, end.x), std::min(origin.y, end.y),
                                 std::max(origin.x, end.x), std::max(origin.y, end.y));
    }
    std::optional<Geometry2D::RayHit> best;
    Rank bestRank{};
    auto test = [&](Collider2D* collider) {
        if (!Qualifies(*collider, layerMask))
            return;
        const Shape2D& shape = collider->GetWorldShape();
        // A candidate from the grid is only near the sweep; this cheap check spares the exact ray
        // test when the bounds do not meet.
        if (finite && !Geometry2D::BoundsTouch(sweep, shape.bounds))
            return;
        const auto hit = shape.Raycast(origin, unit, length);
        // A farther hit is dropped before RankOf, which may call the sort key provider; an equal
        // distance goes on to the rank comparison below.
        if (!hit || (best && hit->distance > best->distance))
            return;
        const Rank rank = RankOf(*collider);
        if (best && hit->distance == best->distance && !Before(rank, bestRank))
            return;
        best = hit;
        bestRank = rank;
        result.collider = collider;
    };
    if (finite) {
        UpdateIndex();
        index_.VisitArea(QueryArea(sweep), [&](std::uint32_t i) { test(colliders_[i]); });
    } else {
        // An infinite ray has no bounded sweep to look up, so the grid is neither read nor
        // refreshed here.
        for (Collider2D* collider : colliders_)
            test(collider);
    }
    if (best) {
        result.point = best->point;
        result.normal = best->normal;
        result.distance = best->distance;
        // A hit at distance 2.5 on a ray of length 10 gives 0.25.
        result.fraction = finite ? best->distance / length : 0;
    }
    return result;
}

int Physics2D::OverlapCircle(const Vector2& center, float radius, std::uint32_t layerMask,
                             std::span<Collider2D*> results) const {
    if (results.empty())
        return 0;
    // Keeps the best results.size() hits, sorted, by insertion.
    std::size_t count = 0;
    UpdateIndex();
    index_.VisitArea(QueryArea(Geometry2D::BoundsOfCircle(center, radius)), [&](std::uint32_t index) {
        Collider2D* collider = colliders_[index];
        if (!Qualifies(*collider, layerMask) || !collider->GetWorldShape().OverlapsCircle(center, radius))
            return;
        const Rank rank = RankOf(*collider);
        std::size_t slot = count;
        // Only pointers are kept, which avoids an allocation, so the ranks of earlier hits are
        // computed again; the sort key provider must give steady keys while the query runs.
        while (slot > 0 && Before(rank, RankOf(*results[slot - 1])))
            --slot;
        if (slot >= results.size())
            return;
        // With room for two, holding A and B, a hit ranking between them gets slot 1; last is also
        // 1, so nothing shifts, B is overwritten and count stays 2.
        const std::size_t last = std::min(count, results.size() - 1);
        for (std::size_t i = last; i > slot; --i)
            results[i] = results[i - 1];
        results[slot] = collider;
        count = std::min(count + 1, results.size());
    });
    return static_cast<int>(count);
}

void Physics2D::Step() {
    // Neither reads nor refreshes the query grid; the contacts get the full list, which Add keeps
    // in creation order.
    contacts_.Update(colliders_);
}

}  // namespace Engine
