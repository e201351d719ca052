/*
 * Runs functions after a delay on game or real time. After stores the function in pending_ under a
 * new id and queues that id by due time; RunDue pops due ids from both queues and runs their
 * functions. pending_ decides what is still live: cancelling removes the entry there, and the id
 * left in the queue is skipped when popped or dropped by compaction. Entries leave pending_
 * through Take, which keeps owners_ in step.
 */
#include "engine/tasks/DelayedCalls.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tasks/ExceptionText.h"

namespace Engine {

DelayedCallId DelayedCalls::After(double seconds, TimeKind kind, std::function<void()> call, WorkOwner owner,
                                  std::string ownerName) {
    if (!call) {
        Log::Warning("A delayed call without a function was asked for; ignored", {ownerName, 0});
        return {};
    }
    if (std::isnan(seconds)) {
        Log::Warning("A delayed call was given a delay that is not a number; it runs next frame",
                     {ownerName, 0});
        seconds = 0.0;
    }
    const std::uint64_t id = nextId_++;
    const double now = clock_.Now(kind);
    // With the clock at 10, a delay of 2.5 is due at 12.5, while 0 or -3 is due at 10.
    const double due = seconds > 0.0 ? now + seconds : now;
    auto& queue = kind == TimeKind::Game ? gameQueue_ : realQueue_;
    queue.Push(due, clock_.FrameCount(), id);
    pending_.emplace(id, Pending{std::move(call), owner, std::move(ownerName)});
    owners_.Add(owner);
    return DelayedCallId{id};
}

DelayedCalls::Pending DelayedCalls::Take(std::unordered_map<std::uint64_t, Pending>::iterator entry) {
    // Moved out before the erase, which destroys the map's element and invalidates the iterator.
    Pending pending = std::move(entry->second);
    pending_.erase(entry);
    owners_.Remove(pending.owner);
    return pending;
}

bool DelayedCalls::Cancel(DelayedCallId id) {
    auto found = pending_.find(id.value);
    if (found == pending_.end())
        return false;
    Take(found);
    return true;
}

int DelayedCalls::CancelAll(WorkOwner owner) {
    // Quick exit for a set owner with no calls; an unset owner goes on to the full scan.
    if (owner.IsSet() && !owners_.Has(owner))
        return 0;
    // Taken out first and destroyed after, so a call's captured state may touch these calls safely.
    std::vector<Pending> removed;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Fetched before Take erases the current element; erasing from an unordered_map leaves
        // iterators to other elements valid.
        auto next = std::next(it);
        if (it->second.owner == owner)
            removed.push_back(Take(it));
        it = next;
    }
    return static_cast<int>(removed.size());
}

int DelayedCalls::CountFor(WorkOwner owner) const {
    int count = 0;
    for (const auto& [id, pending] : pending_) {
        if (pending.owner == owner)
            ++count;
    }
    return count;
}

void DelayedCalls::RunDue() {
    RunDueOn(gameQueue_, clock_.GameTime());
    RunDueOn(realQueue_, clock_.RealTime());
    CompactIfMostlyStale();
}

void DelayedCalls::RunDueOn(detail::TimedQueue<std::uint64_t>& queue, double now) {
    detail::TimedQueue<std::uint64_t>::Entry entry;
    while (queue.PopDue(now, clock_.FrameCount(), entry)) {
        auto found = pending_.find(entry.payload);
        if (found == pending_.end())
            continue;  // cancelled
        // Taken out before running, so the call may cancel or add calls freely.
        Pending pending = Take(found);
        try {
            // An exception is caught and logged per call, so the remaining due calls still run.
            pending.call();
        } catch (...) {
            Log::Error("A delayed call failed: " + detail::ExceptionText(std::current_exception()),
                       {pending.ownerName, 0});
        }
    }
}

void DelayedCalls::CompactIfMostlyStale() {
    // Cancelled calls leave their queue entries behind; long delays would otherwise pile them up.
    const std::size_t queued = gameQueue_.Size() + realQueue_.Size();
    // The fixed 1024 avoids frequent rebuilding of small queues: with 10 pending calls, 1044
    // queued ids are tolerated and 1045 trigger compaction.
    if (queued <= 2 * pending_.size() + 1024)
        return;
    const auto isLive = [this](std::uint64_t id) { return pending_.contains(id); };
    gameQueue_.Compact(isLive);
    realQueue_.Compact(isLive);
}

}  // namespace Engine
