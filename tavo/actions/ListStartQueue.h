#pragma once
// Lists started by Actions begin after the Action's step has returned, never inside it, so lists
// that start each other take turns on a flat call stack instead of nesting until it overflows.
//
// Every step of an Action (its Run or Skip, the following of its end) runs inside an
// ActionStepScope. A list that begins while a step is executing queues its first Action here; when
// the outermost step has ended, the queued lists start one after another in the order they were
// queued, still within the same call (lists they start in turn queue behind them). So a list
// started by an Action begins in the same frame, right after the step that started it.
//
// Lists that start each other without waiting would take turns for ever: past kMaxListStartsPerFrame
// queued starts within one frame, a start waits for the next frame instead (QueueListStart answers
// false and the caller hands it to the engine's task scheduler), with a warning that names the list
// and the Action that started it, once per unbroken run of frames in which this happens.

#include <cstdint>

namespace Tavo {

class Action;
class ActionList;

// Far above what content needs in a frame; each start may make a run-time copy of an asset.
inline constexpr int kMaxListStartsPerFrame = 200;

// Marks a step of `action` (in `list`) as executing for the scope's lifetime.
class ActionStepScope {
public:
    ActionStepScope(const ActionList& list, const Action& action);
    ~ActionStepScope();
    ActionStepScope(const ActionStepScope&) = delete;
    ActionStepScope& operator=(const ActionStepScope&) = delete;

private:
    const ActionList* outerList_;
    const Action* outerAction_;
};

// Some step of an Action is executing now.
bool IsActionStepExecuting();

// Queues the start of `list` at Action `index`; `generation` is handed back to
// ActionList::RunQueuedStart, which ignores a start the list has since cancelled. False (with the
// warning above) when this frame's bound is reached: the start must wait for the next frame.
bool QueueListStart(ActionList& list, int index, std::uint64_t generation);

// Starts the queued lists once no step is executing any more; does nothing while a step executes
// or while the queue is already being worked through further up the stack.
void StartQueuedLists();

}  // namespace Tavo
