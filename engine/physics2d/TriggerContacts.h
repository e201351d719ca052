#pragma once
// The trigger contacts of one Physics2D: which pairs of colliders touch, and the OnTriggerEnter /
// OnTriggerStay / OnTriggerExit callbacks that follow from it. Used by Physics2D; see Physics2D.h
// for the rules callers see.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/TriggerDispatch.h"
#include "engine/math/Rect.h"

namespace Engine {

class Collider2D;

class TriggerContacts {
public:
    using ContactFilter = std::function<bool(const Collider2D&, const Collider2D&)>;

    // Recomputes the touching pairs among `colliders` (the service's colliders, in creation order)
    // and delivers Exit for pairs that stopped touching, then Enter for new ones, then Stay for
    // lasting ones; each group in pair order.
    void Update(std::span<Collider2D* const> colliders);
    // Ends every contact of a collider leaving its service (see Physics2D::Remove).
    void EndContactsOf(Collider2D& leaving, bool sendExits);
    // Forgets every contact without callbacks.
    void Clear() { contacts_.clear(); }

    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    void IgnorePair(const Collider2D& a, const Collider2D& b, bool ignore);
    bool IsIgnored(const Collider2D& a, const Collider2D& b) const;
    void SetFilter(ContactFilter filter) { filter_ = std::move(filter); }

private:
    // A pair is kept with its earlier-created collider first.
    using PairKey = std::pair<std::int64_t, std::int64_t>;
    struct Contact {
        PairKey key;
        Handle<Collider2D> first;
        Handle<Collider2D> second;
        bool entered = false;  // Enter delivered, so an ending owes an Exit
    };
    struct Event {
        TriggerPhase phase;
        PairKey key;
        Handle<Collider2D> first;
        Handle<Collider2D> second;
    };

    static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
    bool ShouldTouch(const Collider2D& first, const Collider2D& second) const;
    Contact* Find(const PairKey& key);
    const Contact* Find(const PairKey& key) const;
    void Deliver(const Event& event);
    void PruneIgnored();

    std::vector<Contact> contacts_;  // sorted by key
    std::map<PairKey, std::pair<Handle<const Collider2D>, Handle<const Collider2D>>> ignored_;
    ContactFilter filter_;
    // Buffers of Update, kept so a step allocates only when the scene grows.
    std::vector<Rect> bounds_;
    std::vector<std::uint32_t> byLeft_;
    std::vector<std::uint32_t> openTriggers_;
    std::vector<std::uint32_t> openPlain_;
};

}  // namespace Engine
