// 10,000 point queries against 500 colliders (boxes, circles and polygons, some with holes, some
// turned), over all layers and over one layer; one move followed by one query; and one trigger step
// among them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace {

using namespace Engine;

constexpr int ColliderCount = 500;
constexpr int QueryCount = 10000;
constexpr float Area = 100;  // colliders and points lie in [0, Area)²

std::vector<Vector2> Hexagon(float radius) {
    std::vector<Vector2> path;
    for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 3;
        path.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return path;
}

// A scene of colliders spread over the area (`stretch` times as wide as it is tall, as a horizontally
// scrolling scene is), on layers 0..7, one in `triggerEvery` of them a trigger.
class ColliderField {
public:
    explicit ColliderField(int count, float stretch = 1, int triggerEvery = 5) {
        Physics2D::SetCurrent(&physics);
        World& world = World::Instance();
        world.Reset();
        Scene* scene = world.CreateScene("Bench");
        std::mt19937 random(7);
        std::uniform_real_distribution<float> place(0, Area);
        std::uniform_real_distribution<float> placeX(0, Area * stretch);
        std::uniform_real_distribution<float> size(0.5f, 3);
        for (int i = 0; i < count; ++i) {
            SceneObject* object = world.CreateObject("Collider", scene);
            object->GetTransform().SetPosition({placeX(random), place(random), 0});
            object->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, place(random) * 3.6f));
            object->SetLayer(i % 8);
            Collider2D* collider = nullptr;
            switch (i % 3) {
                case 0: {
                    auto* box = object->AddComponent<BoxCollider2D>();
                    box->SetSize({size(random), size(random)});
                    collider = box;
                    break;
                }
                case 1: {
                    auto* circle = object->AddComponent<CircleCollider2D>();
                    circle->SetRadius(size(random) / 2);
                    collider = circle;
                    break;
                }
                default: {
                    auto* polygon = object->AddComponent<PolygonCollider2D>();
                    const float radius = size(random);
                    if (i % 2 == 0)
                        polygon->SetPaths({Hexagon(radius), Hexagon(radius / 2)});
                    else
                        polygon->SetPaths({Hexagon(radius)});
                    collider = polygon;
                }
            }
            collider->SetTrigger(i % triggerEvery == 0);
        }
        for (int i = 0; i < QueryCount; ++i)
            points.push_back({place(random), place(random)});
    }
    ~ColliderField() {
        World::Instance().Reset();
        Physics2D::SetCurrent(nullptr);
    }

    Physics2D physics;
    std::vector<Vector2> points;
};

void PointQueries(benchmark::State& state, std::uint32_t layerMask) {
    ColliderField field(ColliderCount);
    std::int64_t hits = 0;
    for (auto _ : state) {
        for (const Vector2& point : field.points)
            hits += field.physics.OverlapPoint(point, layerMask) != nullptr;
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * QueryCount);
    state.counters["colliders"] = ColliderCount;
    state.counters["hitRate"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * QueryCount);
}

void BM_PointQueriesAllLayers(benchmark::State& state) {
    PointQueries(state, LayerMask::AllLayers);
}
void BM_PointQueriesOneLayer(benchmark::State& state) {
    PointQueries(state, LayerMask::Of(3));
}

// A frame in which one collider moved: the first query pays for bringing the grid up to date.
void BM_MoveThenPointQuery(benchmark::State& state) {
    ColliderField field(ColliderCount);
    const auto colliders = field.physics.Colliders();
    std::size_t next = 0;
    std::int64_t hits = 0;
    for (auto _ : state) {
        Transform& moved = colliders[next % colliders.size()]->GetTransform();
        moved.Translate({next % 2 == 0 ? 0.5f : -0.5f, 0, 0}, Space::World);
        hits += field.physics.OverlapPoint(field.points[next % field.points.size()]) != nullptr;
        ++next;
    }
    benchmark::DoNotOptimize(hits);
}

void BM_TriggerStep(benchmark::State& state) {
    ColliderField field(ColliderCount);
    for (auto _ : state)
        field.physics.Step();
    state.counters["colliders"] = ColliderCount;
}

// A wide scene of mostly plain colliders (hotspot-like) with a few triggers: the step should grow with
// the count, not with the count's square. Compare the per-collider time across the arguments.
void BM_TriggerStepWideScene(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ColliderField field(count, static_cast<float>(count) / 100, 20);
    for (auto _ : state)
        field.physics.Step();
    state.counters["colliders"] = count;
    state.counters["perCollider"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_PointQueriesAllLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointQueriesOneLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveThenPointQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStepWideScene)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
