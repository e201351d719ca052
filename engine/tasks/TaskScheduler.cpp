/*
 * Keeps each started coroutine in a slot of records_ and moves it between running and waiting.
 * Start runs a task until it suspends, Suspend files the wait under a fresh ticket, and a later
 * pass calls Run for the entries whose ticket still matches. Release frees the slot without
 * searching the wait lists, so entries left there go stale and are skipped or compacted away. The
 * passes share scratch lists, which is why PassScope admits one at a time.
 */
#include "engine/tasks/TaskScheduler.h"

#include <cassert>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/tasks/ExceptionText.h"
#include "engine/tasks/Tasks.h"

namespace Engine {

namespace detail {

// The link from a co_await to the scheduler. A sub-task's promise carries the slot of its
// outermost task, so the innermost handle becomes that task's resume point.
void SuspendTask(Task::Handle handle, const WaitRequest& request) {
    TaskScheduler* scheduler = handle.promise().scheduler;
    assert(scheduler != nullptr && "a task waited without being started by a TaskScheduler");
    scheduler->Suspend(handle.promise().slot, handle, request);
}

}  // namespace detail

using detail::WaitKind;

TaskScheduler::PassScope::PassScope(TaskScheduler& scheduler, const char* name)
    : scheduler_(scheduler), entered_(scheduler.pass_ == nullptr) {
    if (entered_) {
        scheduler_.pass_ = name;
    } else {
        Log::Error(std::string("TaskScheduler: ") + name + " was called during " + scheduler_.pass_ +
                   "; ignored");
    }
}

// A refused nested scope must leave the name alone, or the outer pass would stop counting as
// running.
TaskScheduler::PassScope::~PassScope() {
    if (entered_)
        scheduler_.pass_ = nullptr;
}

TaskScheduler::TaskScheduler(const Clock& clock) : clock_(clock), calls_(clock) {}

TaskScheduler::~TaskScheduler() {
    // Unset first, so that destructors in the frames destroyed below no longer find this scheduler
    // through Tasks::Current.
    if (Tasks::Current() == this)
        Tasks::SetCurrent(nullptr);
    // Makes Start refuse tasks from those same destructors, which could otherwise land in a slot
    // the loop has already passed.
    closing_ = true;
    for (std::uint32_t slot = 0; slot < records_.size(); ++slot) {
        if (records_[slot].alive)
            Release(slot);
    }
}

TaskId TaskScheduler::Start(Task task, WorkOwner owner, std::string ownerName) {
    if (closing_) {
        Log::Warning("A task was started while its scheduler was shutting down; ignored", {ownerName, 0});
        return {};
    }
    if (!task) {
        Log::Warning("An empty task was started; ignored", {ownerName, 0});
        return {};
    }
    // From here the frame belongs to this function, so the refusal below has to destroy it itself.
    Task::Handle handle = task.Release();
    if (handle.promise().started) {
        Log::Warning("A task that had already run was started again; ignored", {ownerName, 0});
        handle.destroy();
        return {};
    }
    handle.promise().started = true;
    const std::uint32_t slot = AllocateSlot();
    Record& record = records_[slot];
    record.root = handle;
    record.resumePoint = handle;
    record.alive = true;
    record.owner = owner;
    owners_.Add(owner);
    record.ownerName = std::move(ownerName);
    handle.promise().scheduler = this;
    handle.promise().slot = slot;
    ++runningCount_;
    // Read before Run: a task that ends in its first run has its slot's generation raised, and the
    // id would then not be that task's.
    const TaskId id = IdOf(slot);
    Run(slot);
    return id;
}

bool TaskScheduler::Cancel(TaskId id) {
    if (!IsRunning(id))
        return false;
    const auto slot = static_cast<std::uint32_t>(id.value & 0xffffffffu);
    Record& record = records_[slot];
    if (record.executing) {
        // Its frame is on the call stack: destroying it now would pull the stack from under it.
        record.cancelled = true;
        // Counted off now so that Count is right at once; Release skips the decrement for a
        // cancelled record.
        --runningCount_;
    } else {
        Release(slot);
    }
    return true;
}

int TaskScheduler::CancelAll(WorkOwner owner) {
    if (owner.IsSet() && !owners_.Has(owner))
        return 0;
    // Ids are collected first because Cancel can run destructors that start or cancel tasks,
    // changing records_ during the walk. A task that is gone by its turn makes Cancel return false
    // and is not counted.
    std::vector<TaskId> ids;
    for (std::uint32_t slot = 0; slot < records_.size(); ++slot) {
        const Record& record = records_[slot];
        if (record.alive && !record.cancelled && record.owner == owner)
            ids.push_back(IdOf(slot));
    }
    int cancelled = 0;
    for (TaskId id : ids) {
        if (Cancel(id))
            ++cancelled;
    }
    return cancelled;
}

bool TaskScheduler::IsRunning(TaskId id) const {
    const Record* record = Find(id);
    return record != nullptr && !record->cancelled;
}

void TaskScheduler::CancelOwnedBy(WorkOwner owner) {
    // CancelAll reads an unset owner as "the tasks without an owner", so passing one on would
    // cancel all of those.
    if (!owner.IsSet())
        return;
    CancelAll(owner);
    calls_.CancelAll(owner);
}

int TaskScheduler::CountFor(WorkOwner owner) const {
    int count = 0;
    for (const Record& record : records_) {
        if (record.alive && !record.cancelled && record.owner == owner)
            ++count;
    }
    return count;
}

void TaskScheduler::ResumeFixedStep() {
    const PassScope scope(*this, "ResumeFixedStep");
    if (scope.Entered())
        ResumeAll(fixedStep_);
}

void TaskScheduler::ResumeAfterUpdate() {
    const PassScope scope(*this, "ResumeAfterUpdate");
    if (!scope.Entered())
        return;
    ResumeNextFrame();
    ResumeTimed(gameTimeQueue_, clock_.GameTime());
    ResumeTimed(realTimeQueue_, clock_.RealTime());
    PollConditions();
    calls_.RunDue();
    CompactTimedIfMostlyStale();
}

void TaskScheduler::ResumeEndOfFrame() {
    const PassScope scope(*this, "ResumeEndOfFrame");
    if (scope.Entered())
        ResumeAll(endOfFrame_);
}

void TaskScheduler::Suspend(std::uint32_t slot, Task::Handle handle, const detail::WaitRequest& request) {
    if (records_[slot].cancelled)
        return;  // destroyed as soon as it has suspended
    // Tickets start at 1 and only count up, which leaves 0 free to mean "not waiting".
    const std::uint64_t ticket = nextTicket_++;
    const std::int64_t frame = clock_.FrameCount();
    const Waiter waiter{slot, ticket, frame};
    switch (request.kind) {
        case WaitKind::NextFrame:
            nextFrame_.push_back(waiter);
            break;
        case WaitKind::EndOfFrame:
            endOfFrame_.push_back(waiter);
            break;
        case WaitKind::FixedStep:
            fixedStep_.push_back(waiter);
            break;
        case WaitKind::Condition:
            // Only a pointer is stored; the condition itself lives in the suspended coroutine
            // frame and goes away with it.
            conditions_.push_back({waiter, request.condition});
            break;
        case WaitKind::GameTime:
        case WaitKind::RealTime: {
            double seconds = request.seconds;
            if (std::isnan(seconds)) {
                Log::Warning("A task waited for a time that is not a number; it resumes next frame",
                             {records_[slot].ownerName, 0});
                seconds = 0.0;
            }
            const bool game = request.kind == WaitKind::GameTime;
            const double now = game ? clock_.GameTime() : clock_.RealTime();
            // A wait of 0 or less is due at once, and the frame stamp puts it off to the next frame.
            const double due = seconds > 0.0 ? now + seconds : now;
            (game ? gameTimeQueue_ : realTimeQueue_).Push(due, frame, TimedWaiter{slot, ticket});
            break;
        }
        // The ticket stays 0, so Run treats the suspension as something other than an engine wait
        // and stops the task.
        case WaitKind::None:
            return;
    }
    // The nonzero ticket tells Run, once resume() returns, that the task is parked and must be
    // kept.
    Record& record = records_[slot];
    record.resumePoint = handle;
    record.ticket = ticket;
    record.wait = request.kind;
}

void TaskScheduler::Run(std::uint32_t slot) {
    Task::Handle current = records_[slot].resumePoint;
    {
        Record& record = records_[slot];
        record.resumePoint = {};
        // Clearing the ticket before resuming makes any other use of the old list entry fail
        // IsWaiting.
        record.ticket = 0;
        record.wait = WaitKind::None;
        record.executing = true;
    }
    // Resumes the innermost sub-task, then each awaiting task in turn as the inner ones end.
    for (;;) {
        current.resume();
        Record& record = records_[slot];  // the vector may have grown while the task ran
        if (record.cancelled)
            break;
        if (record.ticket != 0) {
            record.executing = false;
            return;
        }
        if (!current.done()) {
            Log::Error("A task suspended on something that is not an engine wait; it is stopped",
                       {record.ownerName, 0});
            break;
        }
        // A finished sub-task hands over to the task awaiting it, whose await_resume rethrows a
        // stored exception. If A awaits B and B awaits C, the end of C resumes B, and the end of B
        // resumes A. Only an exception that leaves the outermost task reaches Fail.
        if (current.promise().continuation) {
            current = current.promise().continuation;
            continue;
        }
        if (current.promise().exception)
            Fail(slot, current.promise().exception);
        break;
    }
    // Reached when the task has ended, failed, been cancelled while executing or suspended on a
    // foreign wait.
    records_[slot].executing = false;
    Release(slot);
}

// Only logs; the caller still has to release the slot.
void TaskScheduler::Fail(std::uint32_t slot, const std::exception_ptr& error) {
    Log::Error("A task was stopped by an error: " + detail::ExceptionText(error),
               {records_[slot].ownerName, 0});
}

void TaskScheduler::Release(std::uint32_t slot) {
    Record& record = records_[slot];
    // The entry of an unfinished timed wait stays in its queue, so it is counted for
    // CompactTimedIfMostlyStale. A task that was resumed has ticket 0 and left no entry behind.
    if (record.ticket != 0 && (record.wait == WaitKind::GameTime || record.wait == WaitKind::RealTime)) {
        ++staleTimed_;
    }
    if (!record.cancelled)
        --runningCount_;
    const Task::Handle root = record.root;
    record.root = {};
    record.resumePoint = {};
    record.ticket = 0;
    record.wait = WaitKind::None;
    record.alive = false;
    record.executing = false;
    record.cancelled = false;
    owners_.Remove(record.owner);
    record.owner = {};
    record.ownerName.clear();
    // Ids handed out for the ended task stop matching in Find.
    ++record.generation;
    freeSlots_.push_back(slot);
    // Last, because destructors in the frame may start or cancel tasks.
    if (root)
        root.destroy();
}

// Tells a live list entry from a stale one, even after the slot was reused. If slot 3 waited with
// ticket 7, was cancelled and now waits with ticket 9, the entry (3, 7) fails here. The slot is
// always in range because records_ never shrinks.
bool TaskScheduler::IsWaiting(std::uint32_t slot, std::uint64_t ticket) const {
    const Record& record = records_[slot];
    return record.alive && !record.cancelled && record.ticket == ticket;
}

std::uint32_t TaskScheduler::AllocateSlot() {
    if (!freeSlots_.empty()) {
        const std::uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return slot;
    }
    // Growth can move the records, so no Record reference may be kept across a call that might
    // start a task.
    records_.emplace_back();
    return static_cast<std::uint32_t>(records_.size() - 1);
}

// The generation fills the upper 32 bits and the slot the lower: generation 2 in slot 5 gives
// 0x200000005. Generations start at 1, so the first id of slot 0 is not the invalid value 0.
TaskId TaskScheduler::IdOf(std::uint32_t slot) const {
    return TaskId{(static_cast<std::uint64_t>(records_[slot].generation) << 32) | slot};
}

// Also finds a task that was cancelled while executing and is not yet destroyed; IsRunning filters
// that case out.
const TaskScheduler::Record* TaskScheduler::Find(TaskId id) const {
    if (!id.IsValid())
        return nullptr;
    const auto slot = static_cast<std::uint32_t>(id.value & 0xffffffffu);
    const auto generation = static_cast<std::uint32_t>(id.value >> 32);
    if (slot >= records_.size())
        return nullptr;
    const Record& record = records_[slot];
    return record.alive && record.generation == generation ? &record : nullptr;
}

void TaskScheduler::ResumeAll(std::vector<Waiter>& list) {
    // Waits registered while the pass runs land in the emptied list, for the next pass.
    passScratch_.swap(list);
    for (std::size_t i = 0; i < passScratch_.size(); ++i) {
        // Checked entry by entry, since a task resumed earlier in this pass may have cancelled
        // this one.
        const Waiter waiter = passScratch_[i];
        if (IsWaiting(waiter.slot, waiter.ticket))
            Run(waiter.slot);
    }
    passScratch_.clear();
}

void TaskScheduler::ResumeNextFrame() {
    // Waits asked for earlier in this frame belong to the next frame; they keep their place in the line.
    const std::int64_t frame = clock_.FrameCount();
    passScratch_.swap(nextFrame_);
    // Packs the due waiters to the front in place; due never passes the read position. In frame 8,
    // stamps 7, 8, 7 leave two entries to run and put the middle one back. Sorting finishes before
    // the first Run, so waits added by resumed tasks queue behind those put back.
    std::size_t due = 0;
    for (const Waiter& waiter : passScratch_) {
        if (waiter.frame < frame) {
            passScratch_[due++] = waiter;
        } else {
            nextFrame_.push_back(waiter);
        }
    }
    passScratch_.resize(due);
    for (std::size_t i = 0; i < passScratch_.size(); ++i) {
        const Waiter waiter = passScratch_[i];
        if (IsWaiting(waiter.slot, waiter.ticket))
            Run(waiter.slot);
    }
    passScratch_.clear();
}

void TaskScheduler::ResumeTimed(detail::TimedQueue<TimedWaiter>& queue, double now) {
    detail::TimedQueue<TimedWaiter>::Entry entry;
    // A wait added by a task resumed here carries the current frame's stamp, which PopDue refuses,
    // so waits of zero length cannot keep the loop going.
    while (queue.PopDue(now, clock_.FrameCount(), entry)) {
        if (IsWaiting(entry.payload.slot, entry.payload.ticket)) {
            Run(entry.payload.slot);
        } else if (staleTimed_ > 0) {
            // This stale entry has left the queue, so it no longer counts towards compaction.
            --staleTimed_;
        }
    }
}

void TaskScheduler::PollConditions() {
    const std::int64_t frame = clock_.FrameCount();
    conditionScratch_.swap(conditions_);
    for (std::size_t i = 0; i < conditionScratch_.size(); ++i) {
        const ConditionWaiter waiter = conditionScratch_[i];
        const std::uint32_t slot = waiter.waiter.slot;
        // Must come before the condition is called: for a cancelled task the pointer leads into a
        // destroyed frame.
        if (!IsWaiting(slot, waiter.waiter.ticket))
            continue;
        if (waiter.waiter.frame >= frame) {
            conditions_.push_back(waiter);
            continue;
        }
        // Marked as executing so that a condition cancelling its own task does not destroy the frame
        // that holds the condition while it runs.
        records_[slot].executing = true;
        bool holds = false;
        std::exception_ptr error;
        try {
            holds = (*waiter.condition)();
        } catch (...) {
            error = std::current_exception();
        }
        records_[slot].executing = false;
        // Cancellation wins over the result: the task is neither resumed nor is an error from its
        // condition logged.
        if (records_[slot].cancelled) {
            Release(slot);
        } else if (error) {
            // The task ends without being resumed, so a try block around its co_await does not see
            // this exception.
            Fail(slot, error);
            Release(slot);
        } else if (holds) {
            Run(slot);
        } else {
            // Goes back with its old ticket and stamp, so it stays valid and is polled again next
            // frame.
            conditions_.push_back(waiter);
        }
    }
    conditionScratch_.clear();
}

void TaskScheduler::CompactTimedIfMostlyStale() {
    const std::size_t queued = gameTimeQueue_.Size() + realTimeQueue_.Size();
    // Compaction visits every entry, so it waits for at least 1024 stale ones that make up half
    // the total: 1024 of 2048 compacts, 1024 of 3000 does not.
    if (staleTimed_ < 1024 || staleTimed_ * 2 < queued)
        return;
    const auto isLive = [this](const TimedWaiter& waiter) { return IsWaiting(waiter.slot, waiter.ticket); };
    gameTimeQueue_.Compact(isLive);
    realTimeQueue_.Compact(isLive);
    staleTimed_ = 0;
}

}  // namespace Engine
