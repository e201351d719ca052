#pragma once
// Work that belongs to an object: tasks, delayed calls, tweens, click streams. Each piece names its
// owner with a WorkOwner, a handle to an engine object (slot + generation, like Handle<T>), and the
// work ends when the owner is destroyed. Because the generation of a slot changes when its object
// goes, the owner of a destroyed object never names the object that later takes the same slot or
// address: a stale cancel cannot reach new work.
//
// A facility that keeps owned work implements OwnedWork and is added to World::GetOwnedWork() by
// whoever wires it to the world (the Runtime, for the task scheduler); the world then cancels the
// work as it destroys the owner. A facility that looks at its work every frame anyway (the tween
// system) may instead drop work whose owner is no longer IsAlive. OwnerCounts makes the check
// "does this owner have anything here" cheap, so destroying many objects that own nothing costs
// little.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineObject.h"
#include "engine/log/Log.h"

namespace Engine {

class WorkOwner {
public:
    // No owner: work nobody's destruction cancels; it ends only when it finishes or is cancelled.
    WorkOwner() = default;
    // Owned by a scene object, a component or an asset.
    explicit WorkOwner(const EngineObject& object)
        : slot_(object.SlotIndex()), generation_(object.SlotGeneration()) {}
    // The same from a pointer; nullptr gives no owner.
    WorkOwner(const EngineObject* object)  // NOLINT: implicit like a pointer
        : WorkOwner(object ? WorkOwner(*object) : WorkOwner()) {}

    // False for no owner.
    bool IsSet() const { return generation_ != 0; }
    // True while the owner lives, and always when there is none.
    bool IsAlive() const { return !IsSet() || Get() != nullptr; }
    // The object while it lives; nullptr once it is destroyed (or for no owner).
    EngineObject* Get() const {
        return generation_ == 0 ? nullptr : ObjectTable::Resolve(slot_, generation_);
    }
    // True when `object` lives and is the owner.
    bool IsOwnedBy(const EngineObject* object) const {
        return IsSet() && object && WorkOwner(*object) == *this;
    }
    // Names the owner in log lines: the object's name (a component's object's, an asset's resource
    // name); empty once it is gone or for no owner.
    LogContext Context() const;
    // Differs between owners (until a slot has been reused 2^32 times); 0 for no owner.
    std::uint64_t Key() const { return (std::uint64_t(slot_) << 32) | generation_; }

    friend bool operator==(WorkOwner, WorkOwner) = default;

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// Something that holds work by owner. The world calls CancelOwnedBy for each object and each
// component it destroys, after their OnDestroy callbacks (possibly more than once; a repeat finds
// nothing). It must not throw.
class OwnedWork {
public:
    // Cancels (without running) every piece of work of `owner`.
    virtual void CancelOwnedBy(WorkOwner owner) = 0;

protected:
    ~OwnedWork() = default;
};

// The holders of owned work one world notifies. Not owned; a holder removes itself before it goes.
class OwnedWorkList {
public:
    // Adding twice is ignored.
    void Add(OwnedWork& holder);
    void Remove(OwnedWork& holder);
    std::size_t Count() const { return holders_.size(); }
    // Tells every holder (those added while this runs are told next time). No owner is ignored.
    void CancelOwnedBy(WorkOwner owner);

private:
    std::vector<OwnedWork*> holders_;
};

// How many pieces of work each owner has in one holder.
class OwnerCounts {
public:
    // No owner is not counted.
    void Add(WorkOwner owner) {
        if (owner.IsSet())
            ++counts_[owner.Key()];
    }
    void Remove(WorkOwner owner);
    bool Has(WorkOwner owner) const { return counts_.contains(owner.Key()); }

private:
    std::unordered_map<std::uint64_t, int> counts_;
};

}  // namespace Engine
