// Level storage with 1,000 remembered objects in a scene (each with a RememberTransform and a
// RememberVisibility on a sprite): storing the scene, restoring it, and the scene part of a save
// game written and read back.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "tavo/TavoTypes.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/levelstorage/LevelDataText.h"
#include "tavo/levelstorage/LevelStorage.h"
#include "tavo/levelstorage/RememberTransform.h"
#include "tavo/levelstorage/RememberVisibility.h"

namespace {

using namespace Tavo;

constexpr int kRememberedObjects = 1000;

// Builds the remembered objects on top of a fixture scene. As the registry and subscribers are
// global, they are cleared before the runtime starts and again once it is gone, so each benchmark
// begins without leftovers from the previous one.
class RememberedScene {
public:
    RememberedScene() {
        Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
        RegisterTavoTypes(Engine::TypeRegistry::Global());
        KickStarter::ResetRegistry();
        EventManager::ClearAllSubscribers();
        runtime_ = std::make_unique<Engine::Runtime>();
        runtime_->OpenContent(std::string(TAVO_SOURCE_DIR) + "/tests/fixtures/scenes/game");
        InstallConstantIdResolver(*runtime_->Content());
        runtime_->OpenScene("Second");
        for (int i = 0; i < kRememberedObjects; ++i) {
            Engine::SceneObject* object =
                Engine::World::Instance().CreateObject("Remembered " + std::to_string(i));
            object->AddComponent<Engine::SpriteRenderer>();
            // Both components of an object share one ID, while different objects never do: object
            // 7 uses 10007 twice.
            object->AddComponent<RememberTransform>()->constantID = 10000 + i;
            object->AddComponent<RememberVisibility>()->constantID = 10000 + i;
            // Gives every object its own place in 25 rows of 40; object 95 goes to (15, 2).
            object->GetTransform().SetPosition(
                Engine::Vector3(static_cast<float>(i % 40), static_cast<float>(i / 40), 0));
        }
        runtime_->RunFrame(1.0 / 60.0);
    }
    ~RememberedScene() {
        runtime_.reset();
        KickStarter::ResetRegistry();
        EventManager::ClearAllSubscribers();
    }
    // Looks the storage up on each call and needs it to exist, so it is valid only while the
    // runtime lives.
    LevelStorage& Storage() { return *KickStarter::levelStorage(); }

private:
    std::unique_ptr<Engine::Runtime> runtime_;
};

void BM_StoreSceneOf1000RememberedObjects(benchmark::State& state) {
    RememberedScene scene;
    for (auto _ : state)
        scene.Storage().StoreCurrentLevelData();
    state.SetItemsProcessed(state.iterations() * kRememberedObjects);
}
BENCHMARK(BM_StoreSceneOf1000RememberedObjects)->Unit(benchmark::kMillisecond);

void BM_RestoreSceneOf1000RememberedObjects(benchmark::State& state) {
    RememberedScene scene;
    // Restoring needs stored data, so the scene is stored once outside the timed loop. Nothing
    // changes the objects between passes, so each pass restores the same data.
    scene.Storage().StoreCurrentLevelData();
    for (auto _ : state)
        scene.Storage().ReturnCurrentLevelData();
    state.SetItemsProcessed(state.iterations() * kRememberedObjects);
}
BENCHMARK(BM_RestoreSceneOf1000RememberedObjects)->Unit(benchmark::kMillisecond);

void BM_ScenePartTextOf1000RememberedObjects(benchmark::State& state) {
    RememberedScene scene;
    scene.Storage().StoreCurrentLevelData();
    for (auto _ : state) {
        // Writing the text and parsing it back are timed together, as one round trip.
        const std::string text = scene.Storage().GetAllLevelDataText();
        benchmark::DoNotOptimize(DeserializeAllRoomData(text, "the benchmark"));
        // Assigned rather than added up, so the counter shows the size of one text however many
        // iterations run.
        state.counters["bytes"] = static_cast<double>(text.size());
    }
}
BENCHMARK(BM_ScenePartTextOf1000RememberedObjects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
