// Loading a scene file of about 1 MB (thousands of objects with components and references):
// parsing the text, building the objects, and activating them.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/CoreTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneTypes.h"
#include "engine/serial/Json.h"
#include "engine/serial/JsonText.h"

namespace {

using namespace Engine;

// Rooms of one parent and `children` children, each child with a diagnostic component that refers
// to a sibling by relative path.
std::string MakeSceneText(int rooms, int children) {
    Json objects = Json::array();
    for (int r = 0; r < rooms; ++r) {
        Json room = {
            {"name", "Room " + std::to_string(r)},
            {"layer", "UI"},
            {"transform", {{"position", {r, 0, 0}}, {"rotation", {0, 0, 15}}, {"scale", {1, 1, 1}}}}};
        Json list = Json::array();
        for (int c = 0; c < children; ++c) {
            // The modulo wraps the last item round to the first: with 20 children, item 19 targets
            // "../Item 0", so each path names an item that exists in the same room. Item names
            // repeat from room to room, which is why the path is relative to the parent.
            list.push_back({{"name", "Item " + std::to_string(c)},
                            {"transform", {{"position", {c * 0.5, 1.25, 0}}}},
                            {"components",
                             {{{"type", "LogOnStart"},
                               {"message", "item " + std::to_string(c) + " of room " + std::to_string(r)},
                               {"target", "../Item " + std::to_string((c + 1) % children)}}}}});
        }
        room["children"] = std::move(list);
        objects.push_back(std::move(room));
    }
    return WriteJson(Json{{"objects", std::move(objects)}}, false);
}

// Everything before the loop is set up once and stays out of the measurement. The component types
// have to be registered before a scene that names them by string is built.
void BM_LoadSceneFile(benchmark::State& state) {
    TypeRegistry& registry = TypeRegistry::Global();
    RegisterEngineCoreTypes(registry);
    RegisterEngineSceneTypes(registry);
    Log::SetMinimumLevel(LogLevel::Error);

    // 330 rooms of 20 items each make 330 * 21 = 6930 objects.
    const std::string text = MakeSceneText(330, 20);
    const Project project;
    ContentStore store(project);
    World world;
    std::size_t objects = 0;
    for (auto _ : state) {
        JsonParseResult parsed = ParseJson(text);
        auto file = SceneFile::FromJson(parsed.TakeValue(), "bench.json");
        Scene* scene = world.CreateScene("Bench");
        ContentErrors errors;
        const auto roots = file->Build(*scene, store, errors);
        world.ActivateNewObjects(*scene);
        objects = roots.size();
        // Emptying the world is not part of loading, so the timer stops for it. Without the reset,
        // scenes would pile up from pass to pass. The locals of the pass are destroyed after the
        // timer resumes, so releasing them is counted.
        state.PauseTiming();
        world.Reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    // Build returns only the roots, one per room, so the total is scaled by 21: the room itself
    // plus its 20 items. Keep this factor in step with the second argument of MakeSceneText above.
    state.counters["objects"] = static_cast<double>(objects * 21);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
