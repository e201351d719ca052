#pragma once
// The waits a Task can co_await. Each one suspends the task and hands it to its TaskScheduler, which
// resumes it in the phase named below (see TaskScheduler.h for the frame order). "The frame" is counted
// by Clock::BeginFrame.
//
//     co_await NextFrame();          // the next frame's after-update phase
//     co_await EndOfFrame();         // this frame's end-of-frame phase (the next one's if already in it)
//     co_await NextFixedStep();      // after the next fixed step (none run while the time scale is 0)
//     co_await WaitSeconds(1.5);     // after-update phase of the first frame where game time >= now + 1.5
//     co_await WaitRealSeconds(1);   // the same on real time, which runs on while paused
//     co_await WaitUntil([&] { return door.open; });  // checked now, then once per frame
//
// No wait ever resumes a task in the same pass that it was asked for, so a loop of waits cannot stall
// a frame.

#include <functional>

#include "engine/tasks/Task.h"

namespace Engine {

namespace detail {

enum class WaitKind : int { None, NextFrame, EndOfFrame, FixedStep, GameTime, RealTime, Condition };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    const std::function<bool()>* condition = nullptr;  // lives in the awaiting coroutine's frame
};

// Registers the suspended coroutine `handle` (the task's innermost sub-task) with its scheduler.
void SuspendTask(Task::Handle handle, const WaitRequest& request);

}  // namespace detail

// Resumes in the after-update phase of the next frame, whatever the time scale.
class NextFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after the late update, rendering and immediate drawing. Asked
// for during the end-of-frame phase itself, it resumes at the end of the next frame.
class EndOfFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resumes right after the next fixed (physics) step. While the time scale is 0 no fixed steps run, so the
// task waits until the game runs again.
class NextFixedStep {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}
};

// Waits `gameSeconds` of game time: resumes in the after-update phase of the first frame whose game time
// is at least the game time at the wait plus `gameSeconds`. Game time stops while the time scale is 0, and
// so does this wait. A length of 0 or less (or not a number, which is reported) resumes in the next frame.
class WaitSeconds {
public:
    explicit WaitSeconds(double gameSeconds) noexcept : seconds_(gameSeconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}

private:
    double seconds_;
};

// Waits `realSeconds` of real (unscaled) time, checked once per frame in the after-update phase; runs on
// while the game is paused. A length of 0 or less resumes in the next frame.
class WaitRealSeconds {
public:
    explicit WaitRealSeconds(double realSeconds) noexcept : seconds_(realSeconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}

private:
    double seconds_;
};

// Goes on at once if the condition already holds; otherwise checks it once per frame, in the after-update
// phase of the following frames, and resumes there when it holds. An exception from the condition ends
// the task like one from the task itself. An empty condition counts as true.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return !condition_ || condition_(); }
    void await_suspend(Task::Handle handle) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

}  // namespace Engine
