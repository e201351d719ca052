#pragma once
// Engine::Task: the return type of a resumable engine routine (a C++20 coroutine).
//
//     Engine::Task Blink(Lamp& lamp) {
//         for (int i = 0; i < 3; ++i) {
//             lamp.on = !lamp.on;
//             co_await Engine::WaitSeconds(0.5);
//         }
//     }
//     scheduler.Start(Blink(lamp), WorkOwner(lamp), "Lamp");
//
// A Task does nothing until it is given to TaskScheduler::Start, or awaited by another task
// (`co_await SubRoutine();`), in which case it runs as part of the awaiting task: it starts at once, the
// awaiting task continues when it ends, an exception escaping it is rethrown at the co_await, and
// cancelling the outer task destroys it too. A Task can only wait on the engine's waits (see
// Awaitables.h) and on other Tasks.
//
// A Task owns its coroutine frame: it is move-only, and destroying a Task that was never started or
// awaited destroys the frame without running it.

#include <coroutine>
#include <cstdint>
#include <exception>

namespace Engine {

class TaskScheduler;

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        // Always suspends at the end; the scheduler then resumes the awaiting task. Resuming it from here
        // (symmetric transfer) would nest a stack frame per finished sub-task where the compiler does not
        // turn the transfer into a tail call.
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        // Set by the scheduler (outermost task) or by the awaiting task (sub-task).
        TaskScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        // The task that awaits this one, resumed when this one ends; empty for the outermost task.
        Handle continuation;
        std::exception_ptr exception;
        bool started = false;
    };

    // Awaiting a Task runs it as a sub-routine of the awaiting one.
    class Awaiter {
    public:
        explicit Awaiter(Handle child) noexcept : child_(child) {}
        bool await_ready() const noexcept { return !child_ || child_.done(); }
        // Runs the child at once; the awaiting task suspends only if the child had to wait.
        bool await_suspend(Handle parent);
        // Rethrows what escaped the child.
        void await_resume() const;

    private:
        Handle child_;
    };

    Task() noexcept = default;
    Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // True when the Task holds a coroutine (it is false after being moved from or started).
    explicit operator bool() const noexcept { return static_cast<bool>(handle_); }
    // True when the coroutine has run to its end.
    bool IsDone() const noexcept { return handle_ && handle_.done(); }

    // A Task can be awaited once, before it has been started anywhere else; awaiting one that is already
    // running throws std::logic_error into the awaiting task.
    Awaiter operator co_await() const noexcept { return Awaiter(handle_); }

private:
    friend class TaskScheduler;
    explicit Task(Handle handle) noexcept : handle_(handle) {}
    // Hands the frame over to the caller, who destroys it.
    Handle Release() noexcept {
        Handle handle = handle_;
        handle_ = {};
        return handle;
    }

    Handle handle_;
};

}  // namespace Engine
