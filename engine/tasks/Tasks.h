#pragma once
// Process-wide access to the frame driver's TaskScheduler, so that components can start tasks and delayed
// calls without being handed the scheduler.

namespace Engine {

class TaskScheduler;

class Tasks {
public:
    // Not owned; a TaskScheduler unsets itself when destroyed. nullptr unsets.
    static void SetCurrent(TaskScheduler* scheduler);
    // The current scheduler, or nullptr when no driver runs (a task started nowhere would never resume,
    // so there is deliberately no idle fallback).
    static TaskScheduler* Current();
};

}  // namespace Engine
