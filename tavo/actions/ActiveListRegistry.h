#pragma once
// The records of running lists that a registry (ActionListManager, ActionListAssetManager) keeps, in
// the order they were added, with a look-up by list that does not walk them: every Action that ends
// asks whether its list is still running, so with hundreds of lists a walk per question would make a
// frame cost grow with the square of the load.
//
// The index is rebuilt on the first look-up after the records changed. Code that points a kept record
// at another list (a resumed asset run) calls Repointed(). A record whose list was destroyed is never
// returned for a new list made at the same address: each hit is checked with ActiveList::IsFor.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tavo/actions/ActiveList.h"

namespace Tavo {

class ActiveListRegistry {
public:
    using Records = std::vector<std::shared_ptr<ActiveList>>;

    const Records& All() const { return records_; }
    Records::const_iterator begin() const { return records_.begin(); }
    Records::const_iterator end() const { return records_.end(); }
    std::size_t size() const { return records_.size(); }
    const std::shared_ptr<ActiveList>& operator[](std::size_t i) const { return records_[i]; }

    void Add(std::shared_ptr<ActiveList> record) {
        records_.push_back(std::move(record));
        stale_ = true;
    }
    // Removes the records `remove` accepts (called once each, in order); returns how many went.
    template <class Predicate>
    std::size_t EraseIf(Predicate&& remove) {
        const std::size_t erased = std::erase_if(records_, std::forward<Predicate>(remove));
        if (erased > 0)
            stale_ = true;
        return erased;
    }
    void Clear() {
        records_.clear();
        stale_ = true;
    }
    void Repointed() { stale_ = true; }

    // The record of `list` (a scene list or a run-time copy), or null.
    std::shared_ptr<ActiveList> Find(const ActionList& list) const;

private:
    Records records_;
    mutable std::unordered_map<const ActionList*, std::shared_ptr<ActiveList>> byList_;
    mutable bool stale_ = true;
};

}  // namespace Tavo
