#pragma once
// One-shot calls after a delay on game or real time, each cancellable by id or by owner. The calls of an
// owner are dropped when the world destroys it (see WorkOwner.h; the TaskScheduler passes that on).
//
// Due calls run in TaskScheduler::ResumeAfterUpdate, after the tasks: first those on game time, then
// those on real time, each in order of due time and, for equal due times, of creation. A call is due in
// the first frame whose clock reading is at least the reading at After() plus the delay; a delay of 0 or
// less runs in the next frame, never in the frame (or pass) that asked for it. An exception escaping a
// call is logged at Error level with the owner's name and the other calls go on.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/WorkOwner.h"
#include "engine/tasks/TaskId.h"
#include "engine/tasks/TimedQueue.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeKind.h"

namespace Engine {

class DelayedCalls {
public:
    // The clock must outlive this object.
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // Calls `call` once, `seconds` from now on the `kind` clock. An infinite delay never comes due (the
    // call waits to be cancelled); a delay that is not a number is reported and treated as 0. An empty
    // `call` is reported and gives an invalid id.
    DelayedCallId After(double seconds, TimeKind kind, std::function<void()> call, WorkOwner owner = {},
                        std::string ownerName = {});

    // Drops a pending call; true if it was still pending. Safe from inside another delayed call.
    bool Cancel(DelayedCallId id);
    // Drops every pending call of `owner` (no owner: the calls asked for without one); returns how many.
    int CancelAll(WorkOwner owner);

    bool IsPending(DelayedCallId id) const { return pending_.contains(id.value); }
    int CountFor(WorkOwner owner) const;
    std::size_t Count() const { return pending_.size(); }

    // Runs the calls that are due now. Called by TaskScheduler::ResumeAfterUpdate; calls added while this
    // runs wait at least until the next frame.
    void RunDue();

private:
    struct Pending {
        std::function<void()> call;
        WorkOwner owner;
        std::string ownerName;
    };

    void RunDueOn(detail::TimedQueue<std::uint64_t>& queue, double now);
    void CompactIfMostlyStale();

    const Clock& clock_;
    // Removes a pending call, keeping the owner counts right.
    Pending Take(std::unordered_map<std::uint64_t, Pending>::iterator entry);

    std::unordered_map<std::uint64_t, Pending> pending_;
    OwnerCounts owners_;
    detail::TimedQueue<std::uint64_t> gameQueue_;
    detail::TimedQueue<std::uint64_t> realQueue_;
    std::uint64_t nextId_ = 1;
};

}  // namespace Engine
