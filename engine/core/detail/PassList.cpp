/*
 * Keeps a sorted list that can be changed while it is being walked. Removing blanks an entry in
 * place, so positions and sort keys hold, and adding goes to a side list. Begin() then drops the
 * blanks and merges the side list in, unless a walk is under way.
 */
#include "engine/core/detail/PassList.h"

#include <algorithm>

namespace Engine::detail {
namespace {

bool Before(const PassList::Entry& a, const PassList::Entry& b) {
    return a.executionOrder != b.executionOrder ? a.executionOrder < b.executionOrder
                                                : a.creationOrder < b.creationOrder;
}

}  // namespace

void PassList::Add(Component& component, int executionOrder, std::uint64_t creationOrder) {
    // An earlier pending entry of the same component may still be listed; Begin() keeps one.
    pendingRemoved_.erase(creationOrder);
    pending_.push_back(Entry{executionOrder, creationOrder, &component});
}

void PassList::Remove(const Component& component, int executionOrder, std::uint64_t creationOrder) {
    const Entry key{executionOrder, creationOrder, nullptr};
    // Blanked entries keep their keys, so the list stays sorted for this search. The component is
    // compared too, since a blank with the same key may remain from an earlier removal.
    auto found = std::lower_bound(entries_.begin(), entries_.end(), key, Before);
    if (found != entries_.end() && found->component == &component) {
        found->component = nullptr;
        ++removed_;
        return;
    }
    // Searching the pending list would make removing many new components quadratic.
    pendingRemoved_.insert(creationOrder);
}

std::size_t PassList::LiveCount() const {
    std::unordered_set<std::uint64_t> waiting;
    for (const Entry& e : pending_) {
        if (!pendingRemoved_.contains(e.creationOrder))
            waiting.insert(e.creationOrder);
    }
    // Counted by creation order, so adding, removing and adding again before Begin() counts once.
    // An entry blanked and added again gives one less and one more.
    return entries_.size() - removed_ + waiting.size();
}

void PassList::Begin() {
    if (running_ > 0)
        return;
    if (removed_ > 0) {
        std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
        removed_ = 0;
    }
    if (!pending_.empty()) {
        // Entries cancelled before they were merged go first; sorting then puts repeated entries
        // of a component side by side for unique to reduce to one.
        std::erase_if(pending_, [this](const Entry& e) { return pendingRemoved_.contains(e.creationOrder); });
        pendingRemoved_.clear();
        std::sort(pending_.begin(), pending_.end(), Before);
        pending_.erase(
            std::unique(pending_.begin(), pending_.end(),
                        [](const Entry& a, const Entry& b) { return a.creationOrder == b.creationOrder; }),
            pending_.end());
        std::vector<Entry> merged;
        merged.reserve(entries_.size() + pending_.size());
        std::merge(entries_.begin(), entries_.end(), pending_.begin(), pending_.end(),
                   std::back_inserter(merged), Before);
        entries_ = std::move(merged);
        pending_.clear();
    }
}

void PassList::Clear() {
    entries_.clear();
    pending_.clear();
    pendingRemoved_.clear();
    removed_ = 0;
}

}  // namespace Engine::detail
