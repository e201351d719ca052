/*
 * Holds back a list begun inside an Action step until that step has returned. ActionStepScope
 * counts the nested steps and remembers the innermost list and Action for the warning.
 * QueueListStart appends a start while the frame's bound allows, and StartQueuedLists empties the
 * queue once the count is back at zero.
 */
#include "tavo/actions/ListStartQueue.h"

#include <deque>
#include <string>

#include "engine/core/Handle.h"
#include "engine/time/Time.h"
#include "tavo/actions/ActionList.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

struct QueuedListStart {
    Engine::Handle<ActionList> list;
    int index = 0;
    std::uint64_t generation = 0;
};

// All of this is call-stack bookkeeping of the one main thread: it is empty whenever no Action step
// is executing.
int stepsExecuting = 0;
const ActionList* executingList = nullptr;
const Action* executingAction = nullptr;
std::deque<QueuedListStart> queuedListStarts;
bool startingQueuedLists = false;
std::int64_t listStartsFrame = -1;
int listStartsInFrame = 0;
std::int64_t lastFrameOverListStartBound = -2;

}  // namespace

// The outer step's list and Action are kept so that the destructor can put them back; nested
// scopes therefore have to close in reverse order.
ActionStepScope::ActionStepScope(const ActionList& list, const Action& action)
    : outerList_(executingList), outerAction_(executingAction) {
    ++stepsExecuting;
    executingList = &list;
    executingAction = &action;
}

ActionStepScope::~ActionStepScope() {
    --stepsExecuting;
    executingList = outerList_;
    executingAction = outerAction_;
}

bool IsActionStepExecuting() {
    return stepsExecuting > 0;
}

bool QueueListStart(ActionList& list, int index, std::uint64_t generation) {
    const std::int64_t frame = Engine::Time::FrameCount();
    if (frame != listStartsFrame) {
        listStartsFrame = frame;
        listStartsInFrame = 0;
    }
    if (++listStartsInFrame > kMaxListStartsPerFrame) {
        // With the bound exceeded in frames 10, 11 and 12, only 10 warns: in 11 the last such
        // frame is 10, which is not below 11 - 1. The initial -2 lets even frame 0 warn.
        if (lastFrameOverListStartBound < frame - 1) {
            TavoDebug::LogWarning("More than " + std::to_string(kMaxListStartsPerFrame) +
                                      " ActionLists were started by Actions within one frame, so lists may "
                                      "be starting each other in a loop without waiting; the ActionList '" +
                                      list.AuthoredName() + "' begins in the next frame.",
                                  executingList, executingAction, &list);
        }
        lastFrameOverListStartBound = frame;
        return false;
    }
    queuedListStarts.push_back({Engine::Handle<ActionList>(&list), index, generation});
    return true;
}

void StartQueuedLists() {
    if (stepsExecuting > 0 || startingQueuedLists)
        return;
    startingQueuedLists = true;
    struct ClearWhenDone {
        ~ClearWhenDone() { startingQueuedLists = false; }
    } clearWhenDone;
    while (!queuedListStarts.empty()) {
        // Copied and removed before the list runs, since running it may append further starts to
        // the queue.
        const QueuedListStart start = queuedListStarts.front();
        queuedListStarts.pop_front();
        if (ActionList* list = start.list.Get())
            list->RunQueuedStart(start.index, start.generation);
    }
}

}  // namespace Tavo
