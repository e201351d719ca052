#pragma once
// The 2D query service: point, ray and circle queries over the colliders that are enabled on objects
// active in the hierarchy of the loaded scenes, and the trigger contacts among them. No dynamics.
//
// Which colliders take part: a Collider2D joins the service that is current when it becomes
// enabled-and-active (OnEnable) and leaves it when it stops being so (OnDisable, which also runs
// before it is destroyed). So make a service current before loading the scenes it should serve.
//
// Query order ("the first collider hit"), used whenever several colliders qualify:
//   1. the higher sort key first: the key from the SortKeyProvider, normally the sorting layer and
//      order of the object's renderer, so what is drawn on top is hit first (default: 0 for all);
//   2. then the nearer first: the smaller world z of the collider's object (a camera looks along +z);
//   3. then the earlier-created collider first.
// A ray cast takes the hit nearest along the ray, and the order above among hits at the same
// distance (e.g. several colliders containing the origin).
//
// Speed: the queries look only at colliders near the query (a uniform grid over their world bounds,
// see ColliderGrid.h), in creation order as a full scan would, so the answers are the same. The grid
// is rebuilt on the next query after a collider joined, left or changed its shape fields, or after a
// collider's world bounds moved into other cells; moves are noticed through Transform::ChangeCount,
// so while no transform anywhere changes a query makes no per-collider check. Layers, triggers and
// sort keys are read per candidate, so changing them needs no rebuild. Infinite rays test every
// collider.
//
// Layer masks: bit n stands for layer n (see LayerMask.h); a collider's layer is its object's.
// Triggers are found by queries unless SetQueriesHitTriggers(false).
//
// Trigger contacts (Step, once per fixed step): every pair of colliders on different objects where
// at least one is a trigger and the shapes overlap (touching counts), unless the pair is ignored or
// the contact filter refuses it. OnTriggerEnter on the first step of an overlap, OnTriggerStay on
// each later step while it lasts, OnTriggerExit on the first step without it; within a step, all
// exits, then all enters, then all stays, each in pair order (pairs ordered by the creation order of
// their earlier collider, then of the later one). Each callback goes to every component of both
// objects, the earlier collider's object first, with `other` the other object's collider; errors
// are caught and logged per component (engine/core/TriggerDispatch.h).
// A contact also ends at once, outside Step, when one of its colliders leaves the service (disabled,
// object deactivated, destroyed): OnTriggerExit goes right away to the other collider's object if it
// is still in the service and its scene is not unloading, and also to the leaving collider's own
// object when only the collider was switched off (its object stays active).

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/ColliderGrid.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/TriggerContacts.h"

namespace Engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // nullptr: nothing was hit (the other fields are then zero)
    Vector2 point;                   // world point where the ray met the shape
    Vector2 normal;                  // unit surface normal facing the ray; opposite to the direction
                                     // when the ray starts inside; zero for a point test
    float distance = 0;              // from the origin, world units
    float fraction = 0;              // distance / length (0 for a point test or an infinite length)

    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // The key ranking colliders in query order; higher comes first.
    using SortKeyProvider = std::function<std::int64_t(const Collider2D&)>;
    // Says whether a pair may have a trigger contact at all (called with the earlier-created first).
    using ContactFilter = TriggerContacts::ContactFilter;

    Physics2D() = default;
    // Lets go of its colliders without callbacks; stops being current.
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Makes `physics` current (not owned; it must outlive its time as current, and unsets itself
    // when destroyed); nullptr goes back to the process-wide default service.
    static void SetCurrent(Physics2D* physics);
    // The current service: the one set, else the process-wide default.
    static Physics2D& Current();
    // The service set with SetCurrent, or nullptr.
    static Physics2D* CurrentOrNull();

    // --- Queries (raw pointers are valid until colliders change) ------------------------------
    // The first collider (in query order) whose shape contains the world point; nullptr when none.
    Collider2D* OverlapPoint(const Vector2& point, std::uint32_t layerMask = LayerMask::AllLayers) const;
    // Replaces `results` with every collider containing the point, in query order.
    void OverlapPointAll(const Vector2& point, std::uint32_t layerMask,
                         std::vector<Collider2D*>& results) const;
    // Casts a ray from `origin` along `direction` (any length; normalised here) for at most `length`
    // world units (may be infinite). A length of 0 or less, or a zero direction, is a point test at
    // the origin. An empty hit when nothing is met.
    RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float length,
                         std::uint32_t layerMask = LayerMask::AllLayers) const;
    // Writes the colliders overlapping the circle (touching counts; a negative radius is a point)
    // into `results`, the first ones in query order when there are more than fit, and returns how
    // many it wrote (at most results.size()). Allocates nothing.
    int OverlapCircle(const Vector2& center, float radius, std::uint32_t layerMask,
                      std::span<Collider2D*> results) const;

    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    // nullptr gives every collider the key 0.
    void SetSortKeyProvider(SortKeyProvider provider) { sortKeyProvider_ = std::move(provider); }

    // --- Trigger contacts ------------------------------------------------------------------
    // Recomputes the contacts and delivers their callbacks; the frame driver calls it once per
    // fixed step, in the physics-step phase.
    void Step();
    // True when the two colliders had a contact at the last Step (and it has not ended since).
    bool IsTouching(const Collider2D& a, const Collider2D& b) const { return contacts_.IsTouching(a, b); }
    // While ignored, the pair has no trigger contact (an existing one ends at the next Step). Kept
    // until set back or one of them is destroyed. Queries are not affected.
    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true) {
        contacts_.IgnorePair(a, b, ignore);
    }
    bool IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const {
        return contacts_.IsIgnored(a, b);
    }
    // nullptr lets every pair touch.
    void SetContactFilter(ContactFilter filter) { contacts_.SetFilter(std::move(filter)); }

    // The colliders taking part, in creation order.
    std::span<Collider2D* const> Colliders() const { return colliders_; }

private:
    friend class Collider2D;
    struct Rank {
        std::int64_t key;
        float depth;
        std::int64_t order;
    };

    void Add(Collider2D& collider);
    // Takes the collider out and ends its contacts (with exit callbacks when sendExits).
    void Remove(Collider2D& collider, bool sendExits);
    bool Qualifies(const Collider2D& collider, std::uint32_t layerMask) const;
    Rank RankOf(const Collider2D& collider) const;
    static bool Before(const Rank& a, const Rank& b);
    // Brings the grid up to date with the colliders' world bounds.
    void UpdateIndex() const;
    void MarkIndexStale() { indexStale_ = true; }

    std::vector<Collider2D*> colliders_;  // sorted by creation order
    TriggerContacts contacts_;
    SortKeyProvider sortKeyProvider_;
    bool queriesHitTriggers_ = true;

    mutable ColliderGrid index_;
    mutable std::vector<Rect> indexedBounds_;  // per collider, the world bounds the grid was built from
    mutable std::vector<ColliderGrid::Area> reaches_;
    mutable bool indexStale_ = true;
    mutable std::uint64_t indexedTransformChanges_ = 0;
};

}  // namespace Engine
