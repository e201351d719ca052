#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

}  // namespace

Physics2D::~Physics2D() {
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
    if (collider.physics_)
        collider.physics_->Remove(collider, true);
    colliders_.insert(std::lower_bound(colliders_.begin(), colliders_.end(), &collider, CreatedBefore),
                      &collider);
    collider.physics_ = this;
}

void Physics2D::Remove(Collider2D& collider, bool sendExits) {
    auto found = std::lower_bound(colliders_.begin(), colliders_.end(), &collider, CreatedBefore);
    if (found != colliders_.end() && *found == &collider)
        colliders_.erase(found);
    collider.physics_ = nullptr;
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

bool Physics2D::Before(const Rank& a, const Rank& b) {
    if (a.key != b.key)
        return a.key > b.key;
    if (a.depth != b.depth)
        return a.depth < b.depth;
    return a.order < b.order;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, std::uint32_t layerMask) const {
    Collider2D* best = nullptr;
    Rank bestRank{};
    for (Collider2D* collider : colliders_) {
        if (!Qualifies(*collider, layerMask) || !collider->GetWorldShape().ContainsPoint(point))
            continue;
        const Rank rank = RankOf(*collider);
        if (!best || Before(rank, bestRank)) {
            best = collider;
            bestRank = rank;
        }
    }
    return best;
}

void Physics2D::OverlapPointAll(const Vector2& point, std::uint32_t layerMask,
                                std::vector<Collider2D*>& results) const {
    std::vector<std::pair<Rank, Collider2D*>> hits;
    for (Collider2D* collider : colliders_) {
        if (Qualifies(*collider, layerMask) && collider->GetWorldShape().ContainsPoint(point))
            hits.emplace_back(RankOf(*collider), collider);
    }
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
        sweep = Rect::MinMaxRect(std::min(origin.x, end.x), std::min(origin.y, end.y),
                                 std::max(origin.x, end.x), std::max(origin.y, end.y));
    }
    std::optional<Geometry2D::RayHit> best;
    Rank bestRank{};
    for (Collider2D* collider : colliders_) {
        if (!Qualifies(*collider, layerMask))
            continue;
        const Shape2D& shape = collider->GetWorldShape();
        if (finite && !Geometry2D::BoundsTouch(sweep, shape.bounds))
            continue;
        const auto hit = shape.Raycast(origin, unit, length);
        if (!hit || (best && hit->distance > best->distance))
            continue;
        const Rank rank = RankOf(*collider);
        if (best && hit->distance == best->distance && !Before(rank, bestRank))
            continue;
        best = hit;
        bestRank = rank;
        result.collider = collider;
    }
    if (best) {
        result.point = best->point;
        result.normal = best->normal;
        result.distance = best->distance;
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
    for (Collider2D* collider : colliders_) {
        if (!Qualifies(*collider, layerMask) || !collider->GetWorldShape().OverlapsCircle(center, radius))
            continue;
        const Rank rank = RankOf(*collider);
        std::size_t slot = count;
        while (slot > 0 && Before(rank, RankOf(*results[slot - 1])))
            --slot;
        if (slot >= results.size())
            continue;
        const std::size_t last = std::min(count, results.size() - 1);
        for (std::size_t i = last; i > slot; --i)
            results[i] = results[i - 1];
        results[slot] = collider;
        count = std::min(count + 1, results.size());
    }
    return static_cast<int>(count);
}

void Physics2D::Step() {
    contacts_.Update(colliders_);
}

}  // namespace Engine
