#include "engine/physics2d/TriggerContacts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TriggerDispatch.h"
#include "engine/physics2d/Collider2D.h"

namespace Engine {
namespace {

bool InLoadedScene(const SceneObject& object) {
    return object.GetScene() && object.GetScene()->IsLoaded();
}

// A collider still taking part can be told that one of its contacts ended.
bool SurvivorHears(const Collider2D& survivor) {
    return survivor.GetPhysics() && InLoadedScene(survivor.GetSceneObject());
}

// The object of a collider that just left its service hears about it only when the collider itself
// was switched off. An enabled collider on an active object leaves only because it or its object is
// being destroyed, and then its object is going away.
bool LeaverHears(const Collider2D& leaving) {
    const SceneObject& object = leaving.GetSceneObject();
    return !leaving.IsEnabled() && object.IsActiveInHierarchy() && InLoadedScene(object);
}

}  // namespace

TriggerContacts::PairKey TriggerContacts::KeyOf(const Collider2D& a, const Collider2D& b) {
    const auto x = a.CreationOrder();
    const auto y = b.CreationOrder();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

const TriggerContacts::Contact* TriggerContacts::Find(const PairKey& key) const {
    auto found = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                                  [](const Contact& contact, const PairKey& k) { return contact.key < k; });
    return found != contacts_.end() && found->key == key ? &*found : nullptr;
}

TriggerContacts::Contact* TriggerContacts::Find(const PairKey& key) {
    return const_cast<Contact*>(std::as_const(*this).Find(key));
}

bool TriggerContacts::ShouldTouch(const Collider2D& first, const Collider2D& second) const {
    if (&first.GetSceneObject() == &second.GetSceneObject())
        return false;
    if (!ignored_.empty() && ignored_.contains(KeyOf(first, second)))
        return false;
    if (filter_ && !filter_(first, second))
        return false;
    return first.GetWorldShape().Overlaps(second.GetWorldShape());
}

void TriggerContacts::Update(std::span<Collider2D* const> colliders) {
    PruneIgnored();

    // Every shape is brought up to date once; candidate pairs come from a sweep over the bounds
    // sorted by their left edge. Only pairs with a trigger in them can touch, so a plain collider is
    // met only by the triggers open at its left edge, and the open plain colliders are looked at only
    // when a trigger arrives: the sweep costs what the triggers overlap, not every overlap along x.
    bounds_.resize(colliders.size());
    byLeft_.resize(colliders.size());
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const Rect& b = colliders[i]->GetWorldShape().bounds;
        // A shape placed at a non-finite position touches nothing (and must not upset the sort).
        const bool finite =
            std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) && std::isfinite(b.height);
        bounds_[i] = finite ? b : Rect(0, 0, -1, -1);
        byLeft_[i] = static_cast<std::uint32_t>(i);
    }
    std::sort(byLeft_.begin(), byLeft_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return bounds_[a].x < bounds_[b].x; });

    std::vector<Contact> now;
    const auto consider = [&](std::uint32_t i, std::uint32_t j) {
        if (!Geometry2D::BoundsTouch(bounds_[i], bounds_[j]))
            return;
        // `colliders` is in creation order, so index order is pair order.
        Collider2D& first = *colliders[std::min(i, j)];
        Collider2D& second = *colliders[std::max(i, j)];
        if (ShouldTouch(first, second))
            now.push_back(Contact{KeyOf(first, second), &first, &second});
    };
    // Drops the entries whose right edge lies left of `left`: no later arrival can reach them.
    const auto closeBefore = [&](std::vector<std::uint32_t>& open, float left) {
        std::erase_if(open,
                      [&](std::uint32_t k) { return bounds_[k].XMax() + Geometry2D::kEdgeTolerance < left; });
    };
    openTriggers_.clear();
    openPlain_.clear();
    for (const std::uint32_t i : byLeft_) {
        if (bounds_[i].width < 0)
            continue;
        const float left = bounds_[i].x;
        closeBefore(openTriggers_, left);
        for (const std::uint32_t k : openTriggers_)
            consider(k, i);
        if (colliders[i]->IsTrigger()) {
            closeBefore(openPlain_, left);
            for (const std::uint32_t k : openPlain_)
                consider(k, i);
            openTriggers_.push_back(i);
        } else {
            openPlain_.push_back(i);
        }
    }
    std::sort(now.begin(), now.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });

    std::vector<Event> exits;
    std::vector<Event> enters;
    std::vector<Event> stays;
    auto old = contacts_.begin();
    for (Contact& contact : now) {
        for (; old != contacts_.end() && old->key < contact.key; ++old) {
            if (old->entered)
                exits.push_back(Event{TriggerPhase::Exit, old->key, old->first, old->second});
        }
        const bool lasting = old != contacts_.end() && old->key == contact.key && old->entered;
        if (old != contacts_.end() && old->key == contact.key)
            ++old;
        contact.entered = lasting;
        (lasting ? stays : enters)
            .push_back(Event{lasting ? TriggerPhase::Stay : TriggerPhase::Enter, contact.key, contact.first,
                             contact.second});
    }
    for (; old != contacts_.end(); ++old) {
        if (old->entered)
            exits.push_back(Event{TriggerPhase::Exit, old->key, old->first, old->second});
    }
    contacts_ = std::move(now);

    for (const auto* group : {&exits, &enters, &stays}) {
        for (const Event& event : *group)
            Deliver(event);
    }
}

void TriggerContacts::Deliver(const Event& event) {
    const TriggerPhase phase = event.phase;
    // Callbacks may disable, destroy or re-pair anything, so every step looks things up again.
    const auto stillCurrent = [&] {
        if (phase == TriggerPhase::Exit)
            return true;
        Contact* contact = Find(event.key);
        return contact && contact->first == event.first && contact->second == event.second;
    };
    if (!stillCurrent())
        return;
    if (phase == TriggerPhase::Enter)
        Find(event.key)->entered = true;
    for (int side = 0; side < 2; ++side) {
        Collider2D* receiver = (side == 0 ? event.first : event.second).Get();
        Collider2D* other = (side == 0 ? event.second : event.first).Get();
        if (!receiver || !other || !stillCurrent())
            return;
        if (phase == TriggerPhase::Exit && !SurvivorHears(*receiver))
            continue;
        DispatchTrigger(phase, receiver->GetSceneObject(), *other);
    }
}

void TriggerContacts::EndContactsOf(Collider2D& leaving, bool sendExits) {
    const auto id = leaving.CreationOrder();
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& contact) {
        if (contact.key.first != id && contact.key.second != id)
            return false;
        ended.push_back(contact);
        return true;
    });
    if (!sendExits)
        return;
    for (const Contact& contact : ended) {
        if (!contact.entered)
            continue;
        for (int side = 0; side < 2; ++side) {
            Collider2D* receiver = (side == 0 ? contact.first : contact.second).Get();
            Collider2D* other = (side == 0 ? contact.second : contact.first).Get();
            if (!receiver || !other)
                break;
            const bool hears = receiver == &leaving ? LeaverHears(leaving) : SurvivorHears(*receiver);
            if (hears)
                DispatchTrigger(TriggerPhase::Exit, receiver->GetSceneObject(), *other);
        }
    }
}

bool TriggerContacts::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return Find(KeyOf(a, b)) != nullptr;
}

void TriggerContacts::IgnorePair(const Collider2D& a, const Collider2D& b, bool ignore) {
    const PairKey key = KeyOf(a, b);
    if (ignore)
        ignored_[key] = {&a, &b};
    else
        ignored_.erase(key);
}

bool TriggerContacts::IsIgnored(const Collider2D& a, const Collider2D& b) const {
    return ignored_.contains(KeyOf(a, b));
}

void TriggerContacts::PruneIgnored() {
    // Instance numbers are never reused, so stale entries are only memory.
    std::erase_if(ignored_, [](const auto& entry) { return !entry.second.first || !entry.second.second; });
}

}  // namespace Engine
