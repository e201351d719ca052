#pragma once
// A set of registered objects that the main loop iterates every frame. Adding and removing are
// constant time (a hash index); iteration follows registration order, so every run of the game
// visits objects in the same order.
//
// Iteration is stable under changes made during it: an object added while ForEach runs is first
// visited by the next ForEach; an object removed while ForEach runs is not visited again (it may
// be gone). The registry does not own its objects; they must unregister before they go away.

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Tavo {

template <class T>
class Registry {
public:
    // False (and nothing changes) for nullptr or an object already present.
    bool Add(T* item) {
        if (!item || index_.contains(item))
            return false;
        index_.emplace(item, items_.size());
        items_.push_back(item);
        return true;
    }
    // False when the object is not present.
    bool Remove(T* item) {
        auto found = index_.find(item);
        if (found == index_.end())
            return false;
        items_[found->second] = nullptr;
        index_.erase(found);
        ++holes_;
        CompactIfIdle();
        return true;
    }
    bool Contains(const T* item) const { return index_.contains(const_cast<T*>(item)); }
    std::size_t Count() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }
    void Clear() {
        for (T*& item : items_)
            item = nullptr;
        holes_ = items_.size();
        index_.clear();
        CompactIfIdle();
    }

    // Calls visit(T&) for each object present when the iteration began and still present.
    template <class F>
    void ForEach(F&& visit) {
        const std::size_t count = items_.size();
        ++iterating_;
        try {
            for (std::size_t i = 0; i < count; ++i) {
                if (T* item = items_[i])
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
        for (T* item : items_) {
            if (item)
                result.push_back(item);
        }
        return result;
    }

private:
    // Drops the holes once they make up half the list, so removal stays constant time on average.
    void CompactIfIdle() {
        if (iterating_ > 0 || holes_ == 0 || holes_ * 2 < items_.size())
            return;
        std::size_t kept = 0;
        for (T* item : items_) {
            if (!item)
                continue;
            index_[item] = kept;
            items_[kept++] = item;
        }
        items_.resize(kept);
        holes_ = 0;
    }

    std::vector<T*> items_;  // registration order; nullptr where an object was removed
    std::unordered_map<T*, std::size_t> index_;
    std::size_t holes_ = 0;
    int iterating_ = 0;
};

}  // namespace Tavo
