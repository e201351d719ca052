// The frame cost of the scene display components with many objects: 500 camera-limited sprites
// (checked by the main loop each frame), 500 sprites following a tint map (coloured late in each
// frame), and 500 idle sprite faders (which take no per-frame work until they fade).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "tavo/TavoTypes.h"
#include "tavo/display/FollowTintMap.h"
#include "tavo/display/LimitVisibility.h"
#include "tavo/display/SpriteFader.h"
#include "tavo/display/TintMap.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"

namespace {

using namespace Tavo;

constexpr int kDisplayObjects = 500;

// Runs the kernel test game with 500 extra sprites that differ only in the component under test.
// The camera object, the tint map and its texture are made for every kind, so the three benchmarks
// share the same surroundings. The registry and the event subscribers are global, so they are
// cleared both before the runtime starts and after it ends, and only one scene should exist at a
// time.
class DisplayScene {
public:
    enum class Kind { Limited, Tinted, Faders };

    explicit DisplayScene(Kind kind) {
        Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
        RegisterTavoTypes(Engine::TypeRegistry::Global());
        KickStarter::ResetRegistry();
        EventManager::ClearAllSubscribers();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
        runtime_ = std::make_unique<Engine::Runtime>();
        runtime_->OpenContent(std::string(TAVO_SOURCE_DIR) + "/tests/fixtures/kernel/game");
        runtime_->OpenScene("Start");
        Engine::World& world = Engine::World::Instance();
        Engine::SceneObject* camera = world.CreateObject("GameCamera");
        texture_ = std::make_unique<Engine::Texture>(16, 16, Engine::Color::Gray());
        Engine::SceneObject* map = world.CreateObject("Map");
        map->AddComponent<Engine::BoxCollider2D>()->SetSize({40, 40});
        map->AddComponent<TintMap>()->AssignTexture(texture_.get());
        for (int i = 0; i < kDisplayObjects; ++i) {
            Engine::SceneObject* object = world.CreateObject("Shown " + std::to_string(i));
            // Lays the sprites out in 25 rows of 20, with x from -10 to 9 and y from -12 to 12,
            // inside the 40 by 40 map. Sprite 37, for example, stands at (7, -11).
            object->GetTransform().SetPosition(
                Engine::Vector3(static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 12, 0));
            object->AddComponent<Engine::SpriteRenderer>();
            switch (kind) {
                case Kind::Limited:
                    object->AddComponent<LimitVisibility>()->limitToCameras.emplace_back(camera);
                    break;
                case Kind::Tinted: {
                    auto* follow = object->AddComponent<FollowTintMap>();
                    follow->useDefaultTintMap = false;
                    follow->tintMap = map;
                    // Comes after both fields are set, so that the reset sees this map rather than
                    // the default one.
                    follow->ResetTintMap();
                    break;
                }
                case Kind::Faders:
                    object->AddComponent<SpriteFader>();
                    break;
            }
        }
        // One frame runs before any timing, which keeps the new objects' first-frame work out of
        // the measurement.
        runtime_->RunFrame(1.0 / 60.0);
    }
    ~DisplayScene() {
        // The tint map was given a bare pointer to texture_, and members are destroyed in reverse
        // order, texture_ first. Ending the runtime here lets the texture outlive the scene that
        // uses it.
        runtime_.reset();
        KickStarter::ResetRegistry();
        EventManager::ClearAllSubscribers();
    }
    void Frame() { runtime_->RunFrame(1.0 / 60.0); }

private:
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::Texture> texture_;
};

void BM_FrameWith500LimitedSprites(benchmark::State& state) {
    DisplayScene scene(DisplayScene::Kind::Limited);
    for (auto _ : state)
        scene.Frame();
    // Counts one item per sprite per frame, so the reported rate is for sprites, not frames.
    state.SetItemsProcessed(state.iterations() * kDisplayObjects);
}
BENCHMARK(BM_FrameWith500LimitedSprites)->Unit(benchmark::kMicrosecond);

void BM_FrameWith500TintedSprites(benchmark::State& state) {
    DisplayScene scene(DisplayScene::Kind::Tinted);
    for (auto _ : state)
        scene.Frame();
    state.SetItemsProcessed(state.iterations() * kDisplayObjects);
}
BENCHMARK(BM_FrameWith500TintedSprites)->Unit(benchmark::kMicrosecond);

// No fade is ever started, so this measures what the faders cost merely by being present.
void BM_FrameWith500IdleFaders(benchmark::State& state) {
    DisplayScene scene(DisplayScene::Kind::Faders);
    for (auto _ : state)
        scene.Frame();
    state.SetItemsProcessed(state.iterations() * kDisplayObjects);
}
BENCHMARK(BM_FrameWith500IdleFaders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
