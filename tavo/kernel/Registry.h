#pragma once
// A set of registered objects that the main loop iterates every frame. Adding and removing are
// constant time on average (a hash index); iteration follows registration order, so every run of
// the game visits objects in the same order.
//
// Iteration is stable under changes made during it: an object added while ForEach runs is first
// visited by the next ForEach; an object removed while ForEach runs is not visited again. The
// registry does not own its objects; they unregister when they are disabled. A registered
// component that is destroyed without unregistering is dropped instead of being visited.

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tavo {

template <class T>
class Registry {
public:
    // False (and nothing changes) for nullptr or an object already present.
    bool Add(T* item) {
        if (!item)
            return false;
        // An entry left by a component that has gone (whose address is now reused) gives way.
        if (auto found = index_.find(item); found != index_.end() && Live(found->second))
            return false;
        index_.emplace(item, entries_.size());
        entries_.push_back(Entry{item, OwnerOf(item)});
        return true;
    }
    // False when the object is not present.
    bool Remove(T* item) {
        auto found = index_.find(item);
        if (found == index_.end())
            return false;
        entries_[found->second].item = nullptr;
        index_.erase(found);
        ++holes_;
        CompactIfIdle();
        return true;
    }
    bool Contains(const T* item) const { return index_.contains(const_cast<T*>(item)); }
    std::size_t Count() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }
    void Clear() {
        for (Entry& entry : entries_)
            entry.item = nullptr;
        holes_ = entries_.size();
        index_.clear();
        CompactIfIdle();
    }

    // Calls visit(T&) for each object present when the iteration began and still present.
    template <class F>
    void ForEach(F&& visit) {
        const std::size_t count = entries_.size();
        ++iterating_;
        try {
            for (std::size_t i = 0; i < count; ++i) {
                if (T* item = Live(i))
                    visit(*item);
            }
        } catch (...) {
            --iterating_;
            CompactIfIdle();
            throw;
        }
        --iterating_;
        CompactIfIdle();
    }

    // The objects in registration order (a copy).
    std::vector<T*> Items() const {
        std::vector<T*> result;
        result.reserve(index_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (T* item = Live(i))
                result.push_back(item);
        }
        return result;
    }

private:
    struct Entry {
        T* item;                                  // nullptr where an object was removed
        Engine::Handle<Engine::Component> owner;  // empty for objects that are not components
    };

    static Engine::Handle<Engine::Component> OwnerOf(T* item) {
        if constexpr (std::is_polymorphic_v<T>) {
            return Engine::Handle<Engine::Component>(dynamic_cast<Engine::Component*>(item));
        } else {
            return {};
        }
    }

    // The entry's object, or nullptr when removed; a component that has gone is removed here.
    T* Live(std::size_t i) const {
        Entry& entry = entries_[i];
        if (!entry.item)
            return nullptr;
        if (entry.owner != nullptr || !IsComponent(entry))
            return entry.item;
        index_.erase(entry.item);
        entry.item = nullptr;
        ++holes_;
        return nullptr;
    }
    // Whether the entry was made for a component (its handle then tells whether it still lives).
    static bool IsComponent(const Entry& entry) {
        if constexpr (std::is_polymorphic_v<T>) {
            return entry.owner.Key() != 0;
        } else {
            (void)entry;
            return false;
        }
    }

    // Drops the holes once they make up half the list, so removal stays constant time on average.
    void CompactIfIdle() {
        if (iterating_ > 0 || holes_ == 0 || holes_ * 2 < entries_.size())
            return;
        std::size_t kept = 0;
        for (Entry& entry : entries_) {
            if (!entry.item)
                continue;
            index_[entry.item] = kept;
            entries_[kept++] = entry;
        }
        entries_.resize(kept);
        holes_ = 0;
    }

    // Mutable so that reading drops entries of components that have gone.
    mutable std::vector<Entry> entries_;
    mutable std::unordered_map<T*, std::size_t> index_;
    mutable std::size_t holes_ = 0;
    int iterating_ = 0;
};

}  // namespace Tavo
