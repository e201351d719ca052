// A path query on a 200-corner walkable polygon (a wavy 180-corner room and 5 square holes of 4
// corners), with the corner cache (only the start and target are tested) and without it (every
// pair the search needs is tested), and building the corner cache. Target with the cache: at most
// 100 µs per query. Figures on the development machine (optimised -O2 build): about 90 µs per cached
// query and 17 ms per cache build (the build was 44 ms before point-in-polygon tests went through
// the edge grid).

#include <benchmark/benchmark.h>

#include <cmath>

#include "tavo/navigation/PolygonPathFinder.h"

namespace {

Engine::Geometry2D::Paths NavBenchRoom() {
    Engine::Geometry2D::Paths paths(1);
    for (int i = 0; i < 180; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * 3.14159265f / 180.0f;
        const float radius = 10.0f + ((i % 2) ? 0.4f : 0.0f);
        paths[0].push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    const float holes[5][2] = {{-4, 0}, {0, 0}, {4, 0}, {-2, 4}, {2, -4}};
    for (const auto& h : holes)
        paths.push_back(
            {{h[0] - 1, h[1] - 1}, {h[0] + 1, h[1] - 1}, {h[0] + 1, h[1] + 1}, {h[0] - 1, h[1] + 1}});
    return paths;
}

void BM_PathOn200Corners(benchmark::State& state) {
    const bool cache = state.range(0) != 0;
    Tavo::PolygonPathFinder finder;
    finder.SetPolygons({NavBenchRoom()}, 0.02f, cache);
    std::size_t points = 0;
    for (auto _ : state) {
        const auto result = finder.FindPath({-8, 0.2f}, {8, -0.3f}, cache);
        points = result.points.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["points"] = static_cast<double>(points);
    state.SetLabel(cache ? "cached" : "uncached");
}
BENCHMARK(BM_PathOn200Corners)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_BuildCache200Corners(benchmark::State& state) {
    for (auto _ : state) {
        Tavo::PolygonPathFinder finder;
        finder.SetPolygons({NavBenchRoom()}, 0.02f, true);
        benchmark::DoNotOptimize(finder);
    }
}
BENCHMARK(BM_BuildCache200Corners)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
