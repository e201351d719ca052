// Cost of resuming many waiting tasks: one frame's ResumeAfterUpdate with every task due.
#include <benchmark/benchmark.h>

#include "engine/tasks/Awaitables.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Clock.h"

namespace {

using namespace Engine;

constexpr double FrameTime = 0.1;

Task LoopOnNextFrame(std::int64_t& resumes) {
    for (;;) {
        co_await NextFrame();
        ++resumes;
    }
}

Task LoopOnGameSeconds(std::int64_t& resumes) {
    for (;;) {
        co_await WaitSeconds(FrameTime);
        ++resumes;
    }
}

template <Task (*Loop)(std::int64_t&)>
void ResumeWaitingTasks(benchmark::State& state) {
    const auto taskCount = static_cast<int>(state.range(0));
    Clock clock;
    TaskScheduler scheduler(clock);
    std::int64_t resumes = 0;
    for (int i = 0; i < taskCount; ++i)
        scheduler.Start(Loop(resumes), {});
    // Warm up once so the wait lists have their capacity.
    clock.BeginFrame(FrameTime);
    scheduler.ResumeAfterUpdate();
    resumes = 0;
    for (auto _ : state) {
        clock.BeginFrame(FrameTime);
        scheduler.ResumeAfterUpdate();
    }
    if (resumes != taskCount * static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("not every task was resumed in every frame");
    }
    state.SetItemsProcessed(resumes);
    state.counters["tasks"] = taskCount;
}

// Every task waits for the next frame.
void BM_ResumeNextFrame(benchmark::State& state) {
    ResumeWaitingTasks<LoopOnNextFrame>(state);
}
// Every task waits one frame's worth of game seconds (the timed-wait heap, all due at once).
void BM_ResumeGameSeconds(benchmark::State& state) {
    ResumeWaitingTasks<LoopOnGameSeconds>(state);
}

BENCHMARK(BM_ResumeNextFrame)->Arg(10000);
BENCHMARK(BM_ResumeGameSeconds)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
