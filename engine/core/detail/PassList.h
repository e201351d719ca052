#pragma once
// Internal to World: the components taking part in one frame pass, sorted by (execution order,
// creation order). Additions wait in a side list until the next Begin(), so a pass never sees
// components added during itself; removals clear the entry at once, so a pass skips them.

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace Engine {
class Component;
}

namespace Engine::detail {

class PassList {
public:
    struct Entry {
        int executionOrder;
        std::uint64_t creationOrder;
        Component* component;  // nullptr once removed
    };

    void Add(Component& component, int executionOrder, std::uint64_t creationOrder);
    void Remove(const Component& component, int executionOrder, std::uint64_t creationOrder);
    // Merges pending additions and drops removed entries; call before iterating. Does nothing
    // while an iteration is running (a pass run from inside itself sees the same entries).
    void Begin();
    // Marks an iteration as running for its lifetime.
    class Iteration {
    public:
        explicit Iteration(PassList& list) : list_(list) { ++list_.running_; }
        ~Iteration() { --list_.running_; }
        Iteration(const Iteration&) = delete;
        Iteration& operator=(const Iteration&) = delete;

    private:
        PassList& list_;
    };
    // Components that are or will be in the list (pending additions included).
    std::size_t LiveCount() const;
    std::size_t Size() const { return entries_.size(); }
    // nullptr for an entry removed since Begin().
    Component* At(std::size_t index) const { return entries_[index].component; }
    void Clear();

private:
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    // Pending additions removed again before Begin(), by creation order (unique per component).
    std::unordered_set<std::uint64_t> pendingRemoved_;
    std::size_t removed_ = 0;
    int running_ = 0;
};

}  // namespace Engine::detail
