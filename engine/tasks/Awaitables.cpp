/*
 * Turns each wait into a WaitRequest passed to detail::SuspendTask with the coroutine handle:
 * frame and step waits send only a kind, timed waits add their seconds, and WaitUntil adds a
 * pointer to its own condition_ member, not a copy.
 */
#include "engine/tasks/Awaitables.h"

namespace Engine {

using detail::SuspendTask;
using detail::WaitKind;

void NextFrame::await_suspend(Task::Handle handle) const {
    SuspendTask(handle, {WaitKind::NextFrame});
}

void EndOfFrame::await_suspend(Task::Handle handle) const {
    SuspendTask(handle, {WaitKind::EndOfFrame});
}

void NextFixedStep::await_suspend(Task::Handle handle) const {
    SuspendTask(handle, {WaitKind::FixedStep});
}

void WaitSeconds::await_suspend(Task::Handle handle) const {
    SuspendTask(handle, {WaitKind::GameTime, seconds_});
}

void WaitRealSeconds::await_suspend(Task::Handle handle) const {
    SuspendTask(handle, {WaitKind::RealTime, seconds_});
}

void WaitUntil::await_suspend(Task::Handle handle) const {
    SuspendTask(handle, {WaitKind::Condition, 0.0, &condition_});
}

}  // namespace Engine
