#include "engine/physics2d/TriggerContacts.h"

#include <algorithm>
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

// The object of a collider that just left its service hears about it only while the object stays
// (the collider was merely disabled or removed), not when it is going away or inactive.
bool LeaverHears(const Collider2D& leaving) {
    const SceneObject& object = leaving.GetSceneObject();
    return object.IsActiveInHierarchy() && !object.IsDestroyRequested() && InLoadedScene(object);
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
    const Shape2D& a = first.GetWorldShape();
    const Shape2D& b = second.GetWorldShape();
    if (!Geometry2D::BoundsTouch(a.bounds, b.bounds))
        return false;
    if (!ignored_.empty() && ignored_.contains(KeyOf(first, second)))
        return false;
    if (filter_ && !filter_(first, second))
        return false;
    return a.Overlaps(b);
}

void TriggerContacts::Update(std::span<Collider2D* const> colliders) {
    PruneIgnored();

    // Pairs with at least one trigger; `colliders` is in creation order, so index order is pair order.
    std::vector<Contact> now;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider2D& trigger = *colliders[i];
        if (!trigger.IsTrigger())
            continue;
        for (std::size_t j = 0; j < colliders.size(); ++j) {
            Collider2D& other = *colliders[j];
            if (j == i || (other.IsTrigger() && j < i))
                continue;  // two triggers are paired once, from the earlier one
            Collider2D& first = i < j ? trigger : other;
            Collider2D& second = i < j ? other : trigger;
            if (ShouldTouch(first, second))
                now.push_back(Contact{KeyOf(first, second), &first, &second});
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
