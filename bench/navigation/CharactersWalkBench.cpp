// The per-frame cost of 50 characters walking looping paths at once (their update and late
// update: path following, speed, movement, turning, facing and clip choice).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "tavo/characters/NPC.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"

namespace {

void BM_FiftyCharactersWalking(benchmark::State& state) {
    Engine::World& world = Engine::World::Instance();
    Engine::Scene* scene = world.CreateScene("WalkBench");
    // The scene's services, as a running game has them (looked up through the registry).
    Engine::SceneObject* gameEngine = world.CreateObject("GameEngine", scene);
    gameEngine->AddComponent<Tavo::SceneSettings>();
    gameEngine->AddComponent<Tavo::EventManager>();
    Tavo::KickStarter::SetGameEngine(gameEngine);
    std::vector<Tavo::Char*> walkers;
    for (int i = 0; i < 50; ++i) {
        const float y = -3.0f + 0.1f * static_cast<float>(i);
        Engine::SceneObject* round = world.CreateObject("Round", scene);
        round->GetTransform().SetPosition({-5, y, 0});
        auto* path = round->AddComponent<Tavo::Paths>();
        path->pathType = Tavo::Tavo_PathType::Loop;
        path->nodes = {{-5, y, 0}, {5, y, 0}, {5, y + 1, 0}, {-5, y + 1, 0}};
        Engine::SceneObject* object = world.CreateObject("Walker", scene);
        object->GetTransform().SetPosition({-5, y, 0});
        object->AddComponent<Tavo::Paths>();
        auto* walker = object->AddComponent<Tavo::NPC>();
        walker->SetPath(path);
        walkers.push_back(walker);
    }
    for (auto _ : state) {
        for (Tavo::Char* walker : walkers)
            walker->Step(1.0f / 60.0f);
        for (Tavo::Char* walker : walkers)
            walker->_LateUpdate();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_FiftyCharactersWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
