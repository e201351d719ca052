#include "engine/tasks/DelayedCalls.h"

#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tasks/ExceptionText.h"

namespace Engine {

DelayedCallId DelayedCalls::After(double seconds, TimeKind kind, std::function<void()> call, TaskOwner owner,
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
    const double due = seconds > 0.0 ? now + seconds : now;
    auto& queue = kind == TimeKind::Game ? gameQueue_ : realQueue_;
    queue.Push(due, clock_.FrameCount(), id);
    pending_.emplace(id, Pending{std::move(call), owner, std::move(ownerName)});
    return DelayedCallId{id};
}

bool DelayedCalls::Cancel(DelayedCallId id) {
    return pending_.erase(id.value) > 0;
}

int DelayedCalls::CancelAll(TaskOwner owner) {
    const auto removed =
        std::erase_if(pending_, [owner](const auto& entry) { return entry.second.owner == owner; });
    return static_cast<int>(removed);
}

int DelayedCalls::CountFor(TaskOwner owner) const {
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
        Pending pending = std::move(found->second);
        pending_.erase(found);
        try {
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
    if (queued <= 2 * pending_.size() + 1024)
        return;
    const auto isLive = [this](std::uint64_t id) { return pending_.contains(id); };
    gameQueue_.Compact(isLive);
    realQueue_.Compact(isLive);
}

}  // namespace Engine
