// Frame cost of the object model: creating and destroying many objects, and one update pass over
// many components.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace {

using namespace Engine;

class Spinner final : public Component {
public:
    Spinner() { UsePasses(FramePass::Update); }
    void Update() override { angle += 1.0f; }
    float angle = 0;
};

class Idle final : public Component {};

// Create N objects with one component each, then destroy them at the end of the frame.
void CreateAndDestroyObjects(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    World& world = World::Instance();
    world.Reset();
    std::vector<SceneObject*> objects(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            objects[static_cast<std::size_t>(i)] = world.CreateObject("Object");
            objects[static_cast<std::size_t>(i)]->AddComponent<Spinner>();
        }
        for (SceneObject* object : objects)
            world.Destroy(object);
        world.FlushDestroys();
        world.RunPendingStarts();  // drops the start requests of the destroyed components
    }
    state.SetItemsProcessed(state.iterations() * count);
    world.Reset();
}
BENCHMARK(CreateAndDestroyObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

// One RunUpdate over N updating components (plus as many that take no part in the pass).
void UpdatePass(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    World& world = World::Instance();
    world.Reset();
    for (int i = 0; i < count; ++i) {
        SceneObject* object = world.CreateObject("Object");
        object->AddComponent<Spinner>();
        object->AddComponent<Idle>();
    }
    world.RunPendingStarts();
    world.RunUpdate();
    for (auto _ : state)
        world.RunUpdate();
    state.SetItemsProcessed(state.iterations() * count);
    world.Reset();
}
BENCHMARK(UpdatePass)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
