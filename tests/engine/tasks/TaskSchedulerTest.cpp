// Starting, cancelling, failing and nesting tasks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/log/ScopedLogCapture.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Tasks.h"
#include "tests/engine/tasks/FrameDriver.h"

using namespace Engine;
using Engine::Testing::DestroyFlag;
using Engine::Testing::FrameDriver;

namespace {

// Never finishes by itself: it ends only when its coroutine frame is destroyed, which the local
// flag reports. The label is a by-value parameter and so lives in the coroutine frame, but driver
// and destroyed are references that must still be valid when the task is destroyed.
Task EveryFrame(FrameDriver& driver, std::string label, bool& destroyed) {
    DestroyFlag flag{destroyed};
    for (int i = 1;; ++i) {
        co_await NextFrame();
        driver.Mark(label + " " + std::to_string(i));
    }
}

Task InstantSteps(FrameDriver& driver) {
    for (int i = 1; i <= 3; ++i)
        driver.Mark("step " + std::to_string(i));
    // The only coroutine keyword in the body; without it this would be an ordinary function that
    // returns no Task.
    co_return;
}

// Marks both sides of a single wait, so a test can see which frame each half ran in and what the
// awaiting task did in between.
Task Child(FrameDriver& driver, std::string label, bool& destroyed) {
    DestroyFlag flag{destroyed};
    driver.Mark(label + " in");
    co_await NextFrame();
    driver.Mark(label + " out");
}

Task Parent(FrameDriver& driver, bool& firstDestroyed, bool& secondDestroyed) {
    driver.Mark("parent a");
    // The parent stays suspended until the child has finished, then goes on in the same pass: "c1
    // out", "parent b" and "c2 in" share one frame.
    co_await Child(driver, "c1", firstDestroyed);
    driver.Mark("parent b");
    co_await Child(driver, "c2", secondDestroyed);
    driver.Mark("parent c");
}

Task Increment(int& count) {
    ++count;
    co_return;
}

// The children never suspend, so the whole loop runs within one resume. If each finished child
// went back to its parent through a nested call, the stack would grow with the number of children.
Task ManyInstantChildren(int& count, int children) {
    for (int i = 0; i < children; ++i)
        co_await Increment(count);
}

// Waits first, so that the exception is raised inside a scheduler pass and not inside Start.
Task ThrowAfterAFrame(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

Task CatchChildError(FrameDriver& driver) {
    try {
        co_await ThrowAfterAFrame("inner");
    } catch (const std::runtime_error& error) {
        driver.Mark(std::string("caught ") + error.what());
    }
    // This wait stands after the handler because C++ does not allow co_await inside a catch block.
    // Reaching it also shows that the parent is still an ordinary running task after the child
    // failed.
    co_await NextFrame();
    driver.Mark("parent goes on");
}

// Has no handler, so the child's exception leaves this task as well and reaches the scheduler.
Task PassChildErrorOn() {
    co_await ThrowAfterAFrame("from the child");
}

// The victim's id is taken by reference because the test assigns it after this task has started.
// It is read only after the wait, when the assignment has been made.
Task CancelAfterAFrame(FrameDriver& driver, const TaskId& victim) {
    co_await NextFrame();
    driver.Mark("killer");
    EXPECT_TRUE(driver.scheduler.Cancel(victim));
}

// The id of this task is known only once Start has returned, so it comes by reference and is read
// after the first wait. Cancelling a task that is running does not cut it off: the body goes on to
// "after cancel", and the frame is destroyed at the second wait.
Task CancelSelf(FrameDriver& driver, const TaskId& self, bool& destroyed) {
    DestroyFlag flag{destroyed};
    co_await NextFrame();
    driver.scheduler.Cancel(self);
    driver.Mark("after cancel");
    co_await NextFrame();
    driver.Mark("never");
}

Task WaitThenMark(FrameDriver& driver, std::string label, bool endOfFrame) {
    if (endOfFrame) {
        co_await EndOfFrame();
    } else {
        co_await NextFrame();
    }
    driver.Mark(label);
}

// The first wait puts both Start calls inside the after-update pass of a frame. Each new task runs
// at once up to its own wait, so the test can check which later phase picks it up.
Task StartOthersAfterAFrame(FrameDriver& driver) {
    co_await NextFrame();
    driver.scheduler.Start(WaitThenMark(driver, "started: next frame", false), {});
    driver.scheduler.Start(WaitThenMark(driver, "started: end of frame", true), {});
}

}  // namespace

TEST(TaskScheduler, StartRunsInstantStepsToTheEndAtOnce) {
    FrameDriver driver;
    const TaskId id = driver.scheduler.Start(InstantSteps(driver), {}, "Instant");
    EXPECT_EQ(driver.events, (std::vector<std::string>{"step 1", "step 2", "step 3"}));
    // The id is valid although the task has already ended: validity says that the start was
    // accepted, IsRunning says whether work is left.
    EXPECT_TRUE(id.IsValid());
    EXPECT_FALSE(driver.scheduler.IsRunning(id));
    EXPECT_EQ(driver.scheduler.Count(), 0);
}

TEST(TaskScheduler, AnEmptyTaskIsReportedAndNotStarted) {
    ScopedLogCapture capture;
    FrameDriver driver;
    Task task = InstantSteps(driver);
    // Moving the task out leaves `task` empty, which is what Start is given. The coroutine itself
    // lives on in keeper.
    const Task keeper = std::move(task);
    EXPECT_FALSE(driver.scheduler.Start(std::move(task), {}).IsValid());
    EXPECT_EQ(capture.Count(LogLevel::Warning, "empty task"), 1);
    // No step was marked, so making a coroutine runs none of its body; only Start does.
    EXPECT_TRUE(driver.events.empty());
}

TEST(TaskScheduler, CancelDestroysTheFrameWithoutResumingIt) {
    FrameDriver driver;
    // May be declared after the driver because Cancel destroys the task within the test body.
    // Where a task is left to the driver's destructor, the flag has to be declared first.
    bool destroyed = false;
    const TaskId id = driver.scheduler.Start(EveryFrame(driver, "tick", destroyed), {});
    driver.Frame();
    EXPECT_TRUE(driver.scheduler.IsRunning(id));
    EXPECT_TRUE(driver.scheduler.Cancel(id));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(driver.scheduler.IsRunning(id));
    EXPECT_FALSE(driver.scheduler.Cancel(id));
    // Two more frames give a task that was still registered the chance to mark "tick 2".
    driver.Frames(2);
    EXPECT_TRUE(driver.Has("tick 1"));
    EXPECT_FALSE(driver.Has("tick 2"));
}

TEST(TaskScheduler, IdsOfEndedTasksStayInvalidWhenTheirSlotIsReused) {
    bool destroyedA = false, destroyedB = false;  // outlive the driver, which destroys the tasks
    FrameDriver driver;
    const TaskId first = driver.scheduler.Start(EveryFrame(driver, "a", destroyedA), {});
    driver.scheduler.Cancel(first);
    const TaskId second = driver.scheduler.Start(EveryFrame(driver, "b", destroyedB), {});
    // The ids must differ even when the second task takes over the slot of the first. Otherwise
    // the old id would report the new task as running, and could cancel it.
    EXPECT_FALSE(first == second);
    EXPECT_FALSE(driver.scheduler.IsRunning(first));
    EXPECT_FALSE(driver.scheduler.Cancel(first));
    EXPECT_TRUE(driver.scheduler.IsRunning(second));
}

TEST(TaskScheduler, CancelAllStopsOnlyTheOwnersTasks) {
    bool d1 = false, d2 = false, d3 = false;  // outlive the driver, which destroys the tasks
    FrameDriver driver;
    driver.markFixedSteps = false;
    const EngineObject door, lamp;
    driver.scheduler.Start(EveryFrame(driver, "door", d1), WorkOwner(door));
    driver.scheduler.Start(EveryFrame(driver, "door too", d2), WorkOwner(door));
    driver.scheduler.Start(EveryFrame(driver, "lamp", d3), WorkOwner(lamp));
    EXPECT_EQ(driver.scheduler.CountFor(WorkOwner(door)), 2);
    EXPECT_EQ(driver.scheduler.CancelAll(WorkOwner(door)), 2);
    EXPECT_EQ(driver.scheduler.CountFor(WorkOwner(door)), 0);
    EXPECT_EQ(driver.scheduler.CountFor(WorkOwner(lamp)), 1);
    // The flags are set by the time CancelAll has returned: the frames are destroyed right there,
    // not in the next pass.
    EXPECT_TRUE(d1 && d2);
    EXPECT_FALSE(d3);
    driver.Frame();
    EXPECT_EQ(driver.events, (std::vector<std::string>{"update 1", "lamp 1", "late 1", "end 1"}));
}

TEST(TaskScheduler, ATaskCancelledDuringAPassIsNotResumedLaterInThatPass) {
    FrameDriver driver;
    TaskId victim;
    bool destroyed = false;
    // Started first so that it is resumed first. In frame 1 both tasks are due in the same pass,
    // and the killer cancels the victim before its turn; in the opposite order "victim 1" would be
    // marked.
    driver.scheduler.Start(CancelAfterAFrame(driver, victim), {});
    victim = driver.scheduler.Start(EveryFrame(driver, "victim", destroyed), {});
    driver.Frames(2);
    EXPECT_TRUE(driver.Has("killer"));
    EXPECT_FALSE(driver.Has("victim 1"));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(driver.scheduler.Count(), 0);
}

TEST(TaskScheduler, ATaskCancellingItselfRunsToItsNextWaitAndIsDestroyedThere) {
    FrameDriver driver;
    TaskId self;
    bool destroyed = false;
    // Start runs the body up to its first wait before the result is assigned, so until then the
    // task would read a default id through the reference.
    self = driver.scheduler.Start(CancelSelf(driver, self, destroyed), {});
    driver.Frames(3);
    EXPECT_TRUE(driver.Has("after cancel"));
    EXPECT_FALSE(driver.Has("never"));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(driver.scheduler.IsRunning(self));
}

TEST(TaskScheduler, TasksStartedDuringAPassWaitForTheirOwnPhase) {
    FrameDriver driver;
    driver.scheduler.Start(StartOthersAfterAFrame(driver), {});
    driver.Frames(3);
    EXPECT_EQ(driver.Before("started: end of frame"), "late 1");  // the end of the same frame
    EXPECT_EQ(driver.Before("started: next frame"), "update 2");  // not later in the same pass
}

TEST(TaskScheduler, AnErrorInATaskIsLoggedWithItsOwnerAndOtherTasksGoOn) {
    ScopedLogCapture capture;
    bool destroyed = false;  // outlives the driver, which destroys the tasks
    FrameDriver driver;
    // Started before the "Lamp" task, so "after 1" appears only if the pass continues once this
    // one has thrown.
    const TaskId failing = driver.scheduler.Start(ThrowAfterAFrame("boom"), {}, "Door");
    driver.scheduler.Start(EveryFrame(driver, "after", destroyed), {}, "Lamp");
    driver.Frame();
    EXPECT_FALSE(driver.scheduler.IsRunning(failing));
    EXPECT_TRUE(driver.Has("after 1"));
    // Must be an ASSERT, because back() on the next line needs a record.
    ASSERT_EQ(capture.Count(LogLevel::Error, "boom"), 1);
    EXPECT_EQ(capture.Records().back().context.name, "Door");

    auto throwAtOnce = []() -> Task {
        throw std::logic_error("at once");
        // Never reached, but it makes the lambda a coroutine; without it the throw would happen in
        // the call that builds the argument, before Start is entered.
        co_return;
    };
    // The exception does not leave Start: it is logged, and the returned id names a task that is
    // no longer running.
    EXPECT_FALSE(driver.scheduler.IsRunning(driver.scheduler.Start(throwAtOnce(), {}, "Chest")));
    EXPECT_EQ(capture.Count(LogLevel::Error, "at once"), 1);
    EXPECT_EQ(driver.scheduler.Count(), 1);
}

TEST(TaskScheduler, AnErrorInAWaitConditionEndsThatTask) {
    ScopedLogCapture capture;
    FrameDriver driver;
    auto badCondition = [](FrameDriver& d) -> Task {
        int calls = 0;
        // The condition is first checked at the wait itself, inside Start, and returns false. The
        // second check comes in the pass of frame 1 and throws there. The counter can be captured
        // by reference because it lives in the suspended coroutine's frame.
        co_await WaitUntil([&] {
            if (++calls == 2)
                throw std::runtime_error("bad condition");
            return false;
        });
        d.Mark("never");
    };
    const TaskId id = driver.scheduler.Start(badCondition(driver), {}, "Watcher");
    driver.Frames(2);
    EXPECT_FALSE(driver.scheduler.IsRunning(id));
    EXPECT_EQ(capture.Count(LogLevel::Error, "bad condition"), 1);
}

TEST(TaskScheduler, AForeignAwaitableStopsTheTaskWithAnError) {
    ScopedLogCapture capture;
    FrameDriver driver;
    // This awaitable suspends without telling the scheduler when to resume, so the task could wait
    // forever. It is ended with an error within Start instead.
    auto foreign = []() -> Task { co_await std::suspend_always{}; };
    const TaskId id = driver.scheduler.Start(foreign(), {}, "Odd");
    EXPECT_FALSE(driver.scheduler.IsRunning(id));
    EXPECT_EQ(capture.Count(LogLevel::Error, "not an engine wait"), 1);
}

TEST(TaskScheduler, AwaitedTasksRunAsSubRoutines) {
    FrameDriver driver;
    driver.markFixedSteps = false;
    bool firstDestroyed = false, secondDestroyed = false;
    // Starting from the update phase places "parent a" and "c1 in" after the "update 1" marker.
    // Each child waits once, so c1 ends in frame 2 and c2 in frame 3; the awaits of the parent add
    // no frames of their own.
    driver.onUpdate = [&] { driver.scheduler.Start(Parent(driver, firstDestroyed, secondDestroyed), {}); };
    driver.Frames(3);
    const std::vector<std::string> expected{"update 1", "parent a", "c1 in",  "late 1", "end 1", "update 2",
                                            "c1 out",   "parent b", "c2 in",  "late 2", "end 2", "update 3",
                                            "c2 out",   "parent c", "late 3", "end 3"};
    EXPECT_EQ(driver.events, expected);
    EXPECT_TRUE(firstDestroyed && secondDestroyed);
    EXPECT_EQ(driver.scheduler.Count(), 0);
}

TEST(TaskScheduler, CancellingAnOuterTaskDestroysItsSubTask) {
    FrameDriver driver;
    bool firstDestroyed = false, secondDestroyed = false;
    const TaskId id = driver.scheduler.Start(Parent(driver, firstDestroyed, secondDestroyed), {});
    EXPECT_FALSE(firstDestroyed);
    // Only the outer id is known here. The child is suspended inside the parent's await, so
    // destroying the parent has to take it along; c2 was never made and its flag stays false.
    driver.scheduler.Cancel(id);
    EXPECT_TRUE(firstDestroyed);
    EXPECT_FALSE(driver.Has("c1 out"));
}

TEST(TaskScheduler, ManyInstantSubTasksNeitherWaitNorGrowTheStack) {
    FrameDriver driver;
    int count = 0;
    // The count is complete when Start returns, with no frame run. The large number is there to
    // overflow the stack if finishing a child used up some of it.
    driver.scheduler.Start(ManyInstantChildren(count, 200000), {});
    EXPECT_EQ(count, 200000);
    EXPECT_EQ(driver.scheduler.Count(), 0);
}

TEST(TaskScheduler, SubTaskErrorsReachTheAwaitingTask) {
    ScopedLogCapture capture;
    FrameDriver driver;
    driver.scheduler.Start(CatchChildError(driver), {});
    driver.scheduler.Start(PassChildErrorOn(), {}, "Outer");
    driver.Frames(2);
    EXPECT_EQ(driver.Before("parent goes on"), "update 2");
    EXPECT_TRUE(driver.Has("caught inner"));
    // An error the parent catches counts as handled and is not logged. The other child's error
    // passes through two tasks but is logged once, under the name given to the outer task.
    EXPECT_EQ(capture.Count(LogLevel::Error, "inner"), 0);
    ASSERT_EQ(capture.Count(LogLevel::Error, "from the child"), 1);
    EXPECT_EQ(capture.Records().back().context.name, "Outer");
}

TEST(TaskScheduler, PassesAreNotReentrant) {
    ScopedLogCapture capture;
    FrameDriver driver;
    auto nested = [](FrameDriver& d) -> Task {
        co_await NextFrame();
        // Called from inside the after-update pass. The call reports an error and comes back
        // without resuming anything, so the marker below is still reached.
        d.scheduler.ResumeEndOfFrame();
        d.Mark("nested pass returned");
    };
    driver.scheduler.Start(nested(driver), {});
    // Gives the nested call something it could wrongly resume. In that case "end of frame" would
    // be marked before "late 1", not right after it.
    driver.scheduler.Start(WaitThenMark(driver, "end of frame", true), {});
    driver.Frame();
    EXPECT_EQ(capture.Count(LogLevel::Error, "ResumeEndOfFrame was called during ResumeAfterUpdate"), 1);
    EXPECT_EQ(driver.Before("end of frame"), "late 1");  // resumed by the real pass only
}

TEST(TaskScheduler, DestroyingTheSchedulerDestroysWaitingTasksAndUnsetsCurrent) {
    bool destroyed = false;
    {
        // The inner scope destroys the scheduler while its endless task is still waiting. The flag
        // lies outside because that destruction writes to it.
        FrameDriver driver;
        Tasks::SetCurrent(&driver.scheduler);
        EXPECT_EQ(Tasks::Current(), &driver.scheduler);
        driver.scheduler.Start(EveryFrame(driver, "tick", destroyed), {});
    }
    EXPECT_TRUE(destroyed);
    // Without the reset, the process-wide pointer would still refer to the destroyed scheduler and
    // later tests could follow it.
    EXPECT_EQ(Tasks::Current(), nullptr);
}
