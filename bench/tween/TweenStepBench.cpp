// One frame's tween step with 500 tweens running at once on their targets: anchored positions with
// a bounce, canvas-group alphas and local scales, each on its own object, plus jumps in sequences.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace Engine;

constexpr double kTweenBenchFrame = 1.0 / 60.0;

// Tweens that never end within the run, so every frame steps all of them.
std::unique_ptr<Tween> MakeBenchTween(SceneObject& object, int index) {
    constexpr double kLong = 1e6;
    switch (index % 4) {
        case 0: {
            auto move = TweenTo::AnchoredPosition(*object.GetComponent<RectTransform>(), {0, 300}, kLong);
            move->SetEase(Ease::OutBounce).SetSnapping();
            return move;
        }
        case 1:
            return TweenTo::Alpha(*object.GetComponent<CanvasGroup>(), 0, kLong);
        case 2:
            return TweenTo::LocalScale(object, {2, 2, 1}, kLong);
        default: {
            auto sequence = std::make_unique<Sequence>();
            sequence->Append(TweenTo::LocalRotation(object, {0, 0, 90}, kLong))
                .Join(TweenTo::LocalJump(object, {-150, -300, 0}, 150, 1, kLong));
            return sequence;
        }
    }
}

void StepRunningTweens(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    World& world = World::Instance();
    world.Reset();
    Scene* scene = world.CreateScene("TweenBench");
    Clock clock;
    TweenSystem tweens(clock);
    for (int i = 0; i < count; ++i) {
        SceneObject* object = world.CreateObject("Tweened" + std::to_string(i), scene);
        object->AddComponent<RectTransform>();
        object->AddComponent<CanvasGroup>();
        tweens.Play(MakeBenchTween(*object, i));
    }
    clock.BeginFrame(kTweenBenchFrame);
    tweens.Step();
    for (auto _ : state) {
        clock.BeginFrame(kTweenBenchFrame);
        tweens.Step();
    }
    if (tweens.Count() != static_cast<std::size_t>(count))
        state.SkipWithError("a tween ended during the run");
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["tweens"] = count;
    world.Reset();
}

BENCHMARK(StepRunningTweens)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
