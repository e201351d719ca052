/*
 * Manages the coroutine frame a Task owns, and runs an awaited child inside its parent until the
 * child first waits.
 */
#include "engine/tasks/Task.h"

#include <stdexcept>

namespace Engine {

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Task::~Task() {
    if (handle_)
        handle_.destroy();
}

bool Task::Awaiter::await_suspend(Handle parent) {
    auto& child = child_.promise();
    if (child.started)
        throw std::logic_error("a task was awaited while it was already running");
    child.started = true;
    // Set before the child is resumed, because its own waits read them and register under the
    // parent's slot.
    child.scheduler = parent.promise().scheduler;
    child.slot = parent.promise().slot;
    child.continuation = parent;
    child_.resume();
    return !child_.done();
}

void Task::Awaiter::await_resume() const {
    if (child_ && child_.promise().exception)
        std::rethrow_exception(child_.promise().exception);
}

}  // namespace Engine
