#pragma once
// Runs Tasks (coroutines) and delayed calls in fixed phases of the frame.
//
// Phase contract. The frame driver calls, each frame:
//     clock.BeginFrame(realDelta);
//     for each fixed step due:  physics step, then scheduler.ResumeFixedStep();   // NextFixedStep waits
//     update phase
//     scheduler.ResumeAfterUpdate();  // NextFrame waits, then WaitSeconds (game time), then
//                                     // WaitRealSeconds, then WaitUntil conditions, then delayed calls
//     late update, render, immediate drawing
//     scheduler.ResumeEndOfFrame();   // EndOfFrame waits
//     deferred destroys
//
// Within one wait kind, tasks resume in the order they started waiting (timed waits: by due time, then in
// that order). A resume pass only resumes the tasks that were waiting when it began: a task that waits
// again, or a task started during the pass, is resumed by a later pass, except that a task started during
// the frame (in any phase before ResumeEndOfFrame) that waits for the end of the frame resumes at the end
// of this frame. Start runs a task synchronously up to its first wait, so a chain of instant steps ends
// within the call.
//
// Cancelling destroys the task's coroutine frame (and those of its awaited sub-tasks) at once, without
// resuming it; a cancelled task is never resumed again, even later in the same pass. A task that is
// executing when it is cancelled (it cancels itself, or it started the task that cancels it) goes on
// until its next wait and is destroyed there.
//
// Tasks and delayed calls belong to a WorkOwner; as an OwnedWork added to the world (the Runtime does
// that), the scheduler cancels an object's tasks and calls when the world destroys the object.
//
// An exception escaping a task (or a WaitUntil condition) is logged at Error level with the task's owner
// name and ends that task; the pass goes on with the next one.
//
// The passes are not re-entrant: calling one from inside a task or delayed call is reported and ignored.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/WorkOwner.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/DelayedCalls.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskId.h"
#include "engine/tasks/TimedQueue.h"
#include "engine/time/Clock.h"

namespace Engine {

class TaskScheduler final : public OwnedWork {
public:
    // The clock must outlive the scheduler; waits read its game time, real time and frame count.
    explicit TaskScheduler(const Clock& clock);
    // Destroys every remaining task without resuming it. A scheduler that is current (see Tasks) stops
    // being current.
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Takes the task over and runs it at once up to its first wait. `ownerName` is used in log lines about
    // the task. Returns the task's id, which is no longer running if the task ended in that first run. An
    // empty task, or one that has already run, is reported and gives an invalid id.
    TaskId Start(Task task, WorkOwner owner, std::string ownerName = {});

    // Cancels a running task; true if it was running. Unknown or ended ids are ignored.
    bool Cancel(TaskId id);
    // Cancels every running task of `owner` (no owner cancels the tasks started without one); returns
    // how many. Tasks started while this runs (from destructors in the cancelled frames) are kept.
    int CancelAll(WorkOwner owner);
    // Cancels the owner's tasks and delayed calls; the world calls this when the owner is destroyed.
    void CancelOwnedBy(WorkOwner owner) override;

    // False once the task has ended, failed or been cancelled.
    bool IsRunning(TaskId id) const;
    int CountFor(WorkOwner owner) const;
    int Count() const { return runningCount_; }

    // The phases; see the contract above.
    void ResumeFixedStep();
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();

    // One-shot delayed calls, run in ResumeAfterUpdate after the tasks.
    DelayedCalls& Calls() { return calls_; }
    const Clock& GetClock() const { return clock_; }

private:
    friend void detail::SuspendTask(Task::Handle handle, const detail::WaitRequest& request);

    struct Record {
        Task::Handle root;         // owned; destroyed when the task ends or is cancelled
        Task::Handle resumePoint;  // the innermost sub-task, suspended on a wait
        std::uint64_t ticket = 0;  // of the wait it is registered in; 0 when not waiting
        detail::WaitKind wait = detail::WaitKind::None;
        std::uint32_t generation = 1;
        bool alive = false;
        bool executing = false;
        bool cancelled = false;
        WorkOwner owner;
        std::string ownerName;
    };

    // A task registered in a wait list; stale once the task's ticket has moved on.
    struct Waiter {
        std::uint32_t slot = 0;
        std::uint64_t ticket = 0;
        std::int64_t frame = 0;
    };
    struct TimedWaiter {
        std::uint32_t slot = 0;
        std::uint64_t ticket = 0;
    };
    struct ConditionWaiter {
        Waiter waiter;
        const std::function<bool()>* condition = nullptr;
    };

    // Marks a pass as running for the lifetime of the object; Entered() is false for a nested pass.
    class PassScope {
    public:
        PassScope(TaskScheduler& scheduler, const char* name);
        ~PassScope();
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;
        bool Entered() const { return entered_; }

    private:
        TaskScheduler& scheduler_;
        bool entered_;
    };

    void Suspend(std::uint32_t slot, Task::Handle handle, const detail::WaitRequest& request);
    void Run(std::uint32_t slot);
    void Release(std::uint32_t slot);
    void Fail(std::uint32_t slot, const std::exception_ptr& error);
    bool IsWaiting(std::uint32_t slot, std::uint64_t ticket) const;
    std::uint32_t AllocateSlot();
    TaskId IdOf(std::uint32_t slot) const;
    const Record* Find(TaskId id) const;

    void ResumeAll(std::vector<Waiter>& list);
    void ResumeNextFrame();
    void ResumeTimed(detail::TimedQueue<TimedWaiter>& queue, double now);
    void PollConditions();
    void CompactTimedIfMostlyStale();

    const Clock& clock_;
    std::vector<Record> records_;
    OwnerCounts owners_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Waiter> nextFrame_;
    std::vector<Waiter> endOfFrame_;
    std::vector<Waiter> fixedStep_;
    std::vector<Waiter> passScratch_;
    std::vector<ConditionWaiter> conditions_;
    std::vector<ConditionWaiter> conditionScratch_;
    detail::TimedQueue<TimedWaiter> gameTimeQueue_;
    detail::TimedQueue<TimedWaiter> realTimeQueue_;
    std::size_t staleTimed_ = 0;
    std::uint64_t nextTicket_ = 1;
    int runningCount_ = 0;
    const char* pass_ = nullptr;
    bool closing_ = false;
    DelayedCalls calls_;
};

}  // namespace Engine
