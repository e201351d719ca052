// The cost of drawing a frame of 2,000 sprites at 1280 x 720 in software: recording the draw list
// (culling, projection, sorting), rasterising it with nearest and bilinear sampling (the counters
// give the sprite pixels drawn and the rate), a full-screen bilinear background, and the whole
// frame with 200 user-interface panels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace Engine;

// 2,000 sprites of 64 x 64 pixels (about 46 pixels on screen) with soft round edges, spread over
// the view at random, some translucent, some rotated, on three orders. Their pictures are flat
// colours, or with `detailed` a gradient that differs at every texel (no flat areas to shortcut).
class SpriteScene {
public:
    explicit SpriteScene(int count, bool detailed = false) {
        World::Instance().Reset();
        Screen::SetSize(1280, 720);
        World::Instance().CreateObject("Camera")->AddComponent<Camera>();
        World::Instance().FindObject("Camera")->GetTransform().SetPosition({0, 0, -10});
        for (int t = 0; t < 8; ++t) {
            auto texture = std::make_unique<Texture>(64, 64);
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    const float dx = (static_cast<float>(x) - 31.5f) / 32,
                                dy = (static_cast<float>(y) - 31.5f) / 32;
                    const float edge = 1 - (dx * dx + dy * dy);
                    texture->SetPixel(
                        x, y,
                        Color(0.1f * static_cast<float>(t), detailed ? static_cast<float>(x) / 64 : 0.5f,
                              1 - 0.1f * static_cast<float>(t) - (detailed ? static_cast<float>(y) / 128 : 0),
                              edge > 0.2f ? 1.0f : std::max(edge, 0.0f) * 5));
                }
            }
            sprites_.push_back(Sprite::Whole(texture.get()));
            textures_.push_back(std::move(texture));
        }
        Random random(1234);
        for (int i = 0; i < count; ++i) {
            SceneObject* object = World::Instance().CreateObject("Sprite");
            object->GetTransform().SetPosition(
                {random.Range(-9.0f, 9.0f), random.Range(-5.0f, 5.0f), random.Range(-1.0f, 1.0f)});
            if (i % 5 == 0)
                object->GetTransform().SetEulerAngles({0, 0, random.Range(0.0f, 90.0f)});
            auto* renderer = object->AddComponent<SpriteRenderer>();
            renderer->SetSprite(sprites_[static_cast<std::size_t>(i) % sprites_.size()].get());
            renderer->SetSortingOrder(i % 3);
            if (i % 4 == 0)
                renderer->SetColor({1, 1, 1, 0.6f});
        }
    }
    ~SpriteScene() { World::Instance().Reset(); }
    SpriteScene(const SpriteScene&) = delete;
    SpriteScene& operator=(const SpriteScene&) = delete;

    // The screen area of every recorded quad, in pixels (overlaps counted each time).
    double CoveredPixels() const {
        double area = 0;
        for (const CameraView& view : system.GetDrawList().CameraViews()) {
            for (const DrawItem& item : view.items) {
                const DrawQuad& q = std::get<DrawQuad>(item.shape);
                const Vector2 a = q.corners[1] - q.corners[0];
                const Vector2 b = q.corners[3] - q.corners[0];
                area += std::abs(a.x * b.y - a.y * b.x);
            }
        }
        return area;
    }

    RenderSystem system;

private:
    std::vector<std::unique_ptr<Texture>> textures_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

void RecordFrame(benchmark::State& state) {
    SpriteScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.system.RecordFrame();
        benchmark::DoNotOptimize(scene.system.GetDrawList().CameraViews().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RecordFrame)->Arg(2000)->Unit(benchmark::kMillisecond);

void RasteriseFrame(benchmark::State& state, SamplingMode sampling, bool detailed) {
    SpriteScene scene(static_cast<int>(state.range(0)), detailed);
    scene.system.RecordFrame();
    SoftwareRenderer renderer;
    renderer.SetSampling(sampling);
    Image frame;
    for (auto _ : state) {
        renderer.Render(scene.system.GetDrawList(), frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["spritePixels"] = scene.CoveredPixels();
    state.counters["pixelRate"] = benchmark::Counter(
        scene.CoveredPixels() * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(RasteriseFrame, Nearest, SamplingMode::Nearest, false)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RasteriseFrame, Bilinear, SamplingMode::Bilinear, false)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RasteriseFrame, NearestDetailed, SamplingMode::Nearest, true)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RasteriseFrame, BilinearDetailed, SamplingMode::Bilinear, true)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

// A full-screen background: a 960 x 540 picture with detail at every texel, stretched over the
// 1280 x 720 frame with the picture's own sampling (bilinear, the default).
void Background(benchmark::State& state) {
    Texture picture(960, 540);
    for (int y = 0; y < 540; ++y) {
        for (int x = 0; x < 960; ++x)
            picture.SetPixel(x, y,
                             Color(static_cast<float>(x % 97) / 97, static_cast<float>(y % 89) / 89,
                                   static_cast<float>((x + y) % 61) / 61, 1));
    }
    DrawList list;
    list.Reset(1280, 720);
    DrawQuad quad;
    quad.texture = &picture;
    const Vector2 corners[4] = {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};
    std::copy(corners, corners + 4, quad.corners);
    list.AddCanvasItem(0, DrawItem{quad, std::nullopt});
    SoftwareRenderer renderer;
    Image frame;
    for (auto _ : state) {
        renderer.Render(list, frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.counters["pixelRate"] = benchmark::Counter(1280.0 * 720.0 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(Background)->Unit(benchmark::kMillisecond);

// Recording and rasterising together, with 200 screen-space items (120 x 40 pixel panels, as the
// user interface appends them) over the sprites.
void WholeFrame(benchmark::State& state) {
    SpriteScene scene(static_cast<int>(state.range(0)));
    const auto panels = static_cast<int>(state.range(1));
    Texture panel(120, 40, Color(0.9f, 0.9f, 0.8f, 0.85f));
    panel.filterMode = FilterMode::Point;
    SoftwareRenderer renderer;
    renderer.SetSampling(SamplingMode::Nearest);
    Image frame;
    for (auto _ : state) {
        scene.system.RecordFrame();
        for (int i = 0; i < panels; ++i) {
            DrawQuad quad;
            quad.texture = &panel;
            const float x = static_cast<float>((i * 131) % 1160), y = static_cast<float>((i * 47) % 680);
            const Vector2 corners[4] = {{x, y}, {x + 120, y}, {x + 120, y + 40}, {x, y + 40}};
            std::copy(corners, corners + 4, quad.corners);
            scene.system.GetDrawList().AddCanvasItem(i % 4, DrawItem{quad, std::nullopt});
        }
        renderer.Render(scene.system.GetDrawList(), frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WholeFrame)->Args({2000, 0})->Args({2000, 200})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
