#pragma once
// The enabled members of one kind of component (cameras, renderers, canvases, selectables, event
// systems): a component adds itself in OnEnable and removes itself in OnDisable (and its destructor).
// Members are kept as handles, in the order they were added, so a member destroyed without removing
// itself reads as gone instead of dangling. One process-wide registry per kind lives in that kind's
// source file.
//
// Iteration is safe under change: ForEach visits the members present when it began; one removed
// during the visit is skipped from then on, one added joins from the next visit. Removal leaves a
// hole that is swept out later (never during a visit), so adding and removing are O(1).

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

template <class T>
class EnabledRegistry {
public:
    // A member already present is not added twice.
    void Add(T& member) {
        const Handle<T> handle(&member);
        if (index_.contains(handle.Key()))
            return;
        index_.emplace(handle.Key(), entries_.size());
        entries_.push_back(handle);
    }
    // A member not present is ignored.
    void Remove(const T& member) {
        auto found = index_.find(KeyOf(member));
        if (found == index_.end())
            return;
        entries_[found->second].Reset();
        index_.erase(found);
        ++holes_;
        SweepIfMostlyHoles();
    }
    bool Contains(const T& member) const { return index_.contains(KeyOf(member)); }
    // Members present, including any destroyed without removing themselves.
    std::size_t Count() const { return index_.size(); }

    // Calls visit(T&) for each live member in the order added.
    template <class F>
    void ForEach(F&& visit) const {
        const VisitScope scope(visiting_);
        const std::size_t end = entries_.size();
        for (std::size_t i = 0; i < end; ++i) {
            if (T* member = entries_[i].Get())
                visit(*member);
        }
    }
    // The live members in the order added, into `out` (cleared first).
    void Collect(std::vector<T*>& out) const {
        out.clear();
        out.reserve(index_.size());
        ForEach([&out](T& member) { out.push_back(&member); });
    }
    std::vector<T*> Members() const {
        std::vector<T*> out;
        Collect(out);
        return out;
    }
    // The live member added last for which accept(T&) is true; nullptr when none.
    template <class F>
    T* LastWhere(F&& accept) const {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            T* member = entries_[i].Get();
            if (member && accept(*member))
                return member;
        }
        return nullptr;
    }

private:
    // Holes are not swept while a visit runs, even one left by an exception.
    struct VisitScope {
        explicit VisitScope(int& depth) : depth_(depth) { ++depth_; }
        ~VisitScope() { --depth_; }
        VisitScope(const VisitScope&) = delete;
        VisitScope& operator=(const VisitScope&) = delete;
        int& depth_;
    };

    // The same key as Handle<T>(&member).Key(), valid until the member's EngineObject part goes.
    static std::uint64_t KeyOf(const T& member) {
        const EngineObject& object = member;
        return (std::uint64_t(object.SlotIndex()) << 32) | object.SlotGeneration();
    }

    void SweepIfMostlyHoles() {
        if (visiting_ > 0 || holes_ < 16 || holes_ * 2 < entries_.size())
            return;
        // Members destroyed without removing themselves go too.
        std::erase_if(entries_, [](const Handle<T>& handle) { return !handle; });
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i)
            index_.emplace(entries_[i].Key(), i);
        holes_ = 0;
    }

    std::vector<Handle<T>> entries_;
    std::unordered_map<std::uint64_t, std::size_t> index_;  // handle key -> position in entries_
    std::size_t holes_ = 0;
    mutable int visiting_ = 0;
};

}  // namespace Engine
