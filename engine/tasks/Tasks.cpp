/*
 * Holds the pointer that Current hands out, null until SetCurrent sets it.
 */
#include "engine/tasks/Tasks.h"

namespace Engine {
namespace {

TaskScheduler* current = nullptr;

}  // namespace

void Tasks::SetCurrent(TaskScheduler* scheduler) {
    current = scheduler;
}

TaskScheduler* Tasks::Current() {
    return current;
}

}  // namespace Engine
