#pragma once
// Internal to engine/tasks: a min-heap of things waiting for a point in time, earliest first and, for
// equal times, in the order they were queued. Entries that went stale (cancelled) are skipped by the
// owner and removed in bulk by Compact.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/time/Clock.h"

namespace Engine::detail {

template <typename Payload>
class TimedQueue {
public:
    struct Entry {
        double due = 0.0;
        std::uint64_t order = 0;
        std::int64_t frame = 0;  // frame in which it was queued; never due in that same frame
        Payload payload{};
    };

    void Push(double due, std::int64_t frame, Payload payload) {
        entries_.push_back(Entry{due, nextOrder_++, frame, payload});
        std::push_heap(entries_.begin(), entries_.end(), Later);
    }

    // Takes out the earliest entry if it is due at `now` in frame `frame`.
    bool PopDue(double now, std::int64_t frame, Entry& out) {
        if (entries_.empty())
            return false;
        const Entry& top = entries_.front();
        if (top.due > now + TimeTolerance || top.frame >= frame)
            return false;
        std::pop_heap(entries_.begin(), entries_.end(), Later);
        out = entries_.back();
        entries_.pop_back();
        return true;
    }

    // Drops every entry whose payload `isLive` rejects.
    template <typename IsLive>
    void Compact(IsLive isLive) {
        std::erase_if(entries_, [&](const Entry& entry) { return !isLive(entry.payload); });
        std::make_heap(entries_.begin(), entries_.end(), Later);
    }

    std::size_t Size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    static bool Later(const Entry& a, const Entry& b) {
        if (a.due != b.due)
            return a.due > b.due;
        return a.order > b.order;
    }

    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace Engine::detail
