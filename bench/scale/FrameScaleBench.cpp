// The frame cost of the framework at ten and at twenty times the demo game's load, on the headless
// runtime. One unit of load is: 50 hotspot-like objects with colliders, 5 moving characters (a sprite
// and a collider, one in five a trigger), 20 running lists finishing Actions, and 3 menus of 10
// visible user-interface elements. The goals: the framework's part of the ten-times frame at most
// 0.5 ms, and the twenty-times frame at most 2.2 times the ten-times one (compare the two rows of
// FrameAtScale). FrameAtScaleInAWiderLocation keeps the objects' spacing, widening the location with
// the load, so the touching pairs grow with the load rather than with its square. FrameRasterisedAtScale adds
// drawing that frame through the software rasteriser; FrameDrawnThroughSdlAtScale draws it through the
// window's GPU path instead (the draw list's fingerprint, then SdlDrawListPresenter and a present, vsync
// off): on an accelerated renderer in a hidden window (skipped with a message when none can be made, e.g.
// without a display), and on SDL's software renderer drawing into a surface.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/SdlDrawListPresenter.h"
#include "engine/core/World.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListFingerprint.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "tavo/TavoTypes.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/library/engine/ActionPause.h"
#include "tavo/actions/library/variable/ActionVarSet.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"

namespace {

using namespace Tavo;

constexpr double kScaleBenchFrame = 1.0 / 60.0;
constexpr int kHotspotsPerUnit = 50;
constexpr int kCharactersPerUnit = 5;
constexpr int kListsPerUnit = 20;
constexpr int kMenusPerUnit = 3;
constexpr int kElementsPerMenu = 10;

// Walks back and forth along x, as a character crossing a horizontally scrolling scene does.
class ScaleBenchWalker : public Engine::Component {
public:
    explicit ScaleBenchWalker(float phase) : phase_(phase) {}
    void Update() override {
        phase_ += 0.02f;
        Engine::Transform& transform = GetTransform();
        const Engine::Vector3 at = transform.GetPosition();
        transform.SetPosition({at.x + 0.05f * std::sin(phase_), at.y, at.z});
    }

private:
    float phase_;
};

std::shared_ptr<Action> ScaleBenchWait(float seconds) {
    auto pause = std::make_shared<ActionPause>();
    pause->timeToPause = seconds;
    return pause;
}

std::shared_ptr<Action> ScaleBenchCount() {
    auto set = std::make_shared<ActionVarSet>();
    set->variableID = 0;
    set->intValue = 1;
    set->setVarMethod = SetVarMethod::IncreaseByValue;
    return set;
}

// The framework on the action-list sample content, loaded with `units` units of the load above.
class ScaledGame {
public:
    // `densityKept`: the location widens with the load, so twice the load is twice the objects at
    // the same spacing (touching pairs double); otherwise twice the objects share one width (touching
    // pairs, and their trigger events, quadruple whatever the framework does).
    explicit ScaledGame(int units, bool densityKept = false) {
        Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
        RegisterTavoTypes(Engine::TypeRegistry::Global());
        KickStarter::ResetRegistry();
        EventManager::ClearAllSubscribers();
        Engine::Screen::SetSize(1280, 720);
        runtime_ = std::make_unique<Engine::Runtime>();
        runtime_->OpenContent(std::string(TAVO_SOURCE_DIR) + "/tests/fixtures/actions/sample");
        InstallConstantIdResolver(*runtime_->Content());
        runtime_->OpenScene("Start");
        for (int i = 0; i < 120; ++i)
            runtime_->RunFrame(kScaleBenchFrame);

        texture_ = std::make_unique<Engine::Texture>(32, 64, Engine::Color(0.6f, 0.5f, 0.4f, 1));
        sprite_ = Engine::Sprite::Whole(texture_.get());
        Engine::World& world = Engine::World::Instance();
        Engine::Random random(99);
        // A scene ten screens wide (or one screen per unit of load): the camera sees a part of it, as in
        // a scrolling location.
        const float sceneWidth = densityKept ? 18.0f * static_cast<float>(units) : 180.0f;
        for (int i = 0; i < units * kHotspotsPerUnit; ++i) {
            Engine::SceneObject* hotspot = world.CreateObject("Hotspot");
            hotspot->GetTransform().SetPosition(
                {random.Range(0.0f, sceneWidth), random.Range(-4.0f, 4.0f), 0});
            hotspot->AddComponent<Engine::BoxCollider2D>()->SetSize(
                {random.Range(0.5f, 2.0f), random.Range(0.5f, 3.0f)});
        }
        for (int i = 0; i < units * kCharactersPerUnit; ++i) {
            Engine::SceneObject* character = world.CreateObject("Character");
            character->GetTransform().SetPosition(
                {random.Range(0.0f, sceneWidth), random.Range(-3.0f, 0.0f), 0});
            character->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprite_.get());
            auto* collider = character->AddComponent<Engine::BoxCollider2D>();
            collider->SetSize({0.6f, 1.8f});
            collider->SetTrigger(i % 5 == 0);
            character->AddComponent<ScaleBenchWalker>(static_cast<float>(i));
        }
        for (int i = 0; i < units * kListsPerUnit; ++i) {
            // Waits a few frames, counts, and starts again: lists finish Actions every frame.
            auto wait = ScaleBenchWait(static_cast<float>(1 + i % 4) * static_cast<float>(kScaleBenchFrame));
            auto count = ScaleBenchCount();
            count->endAction = ResultAction::Skip;
            count->skipAction = 0;
            Engine::SceneObject* object = world.CreateObject("List");
            auto* list = object->AddComponent<Cutscene>();
            list->actionListType = ActionListType::RunInBackground;
            list->actions = {wait, count};
            list->Interact();
        }
        for (int m = 0; m < units * kMenusPerUnit; ++m)
            AddMenu(world, m);
        for (int i = 0; i < 10; ++i)
            runtime_->RunFrame(kScaleBenchFrame);
    }
    ~ScaledGame() {
        runtime_.reset();
        KickStarter::ResetRegistry();
        EventManager::ClearAllSubscribers();
    }
    ScaledGame(const ScaledGame&) = delete;
    ScaledGame& operator=(const ScaledGame&) = delete;

    void Frame() { runtime_->RunFrame(kScaleBenchFrame); }
    Engine::DrawList& Drawn() { return runtime_->Render().GetDrawList(); }

private:
    static void AddMenu(Engine::World& world, int index) {
        Engine::SceneObject* canvasObject = world.CreateObject("Menu" + std::to_string(index));
        canvasObject->AddComponent<Engine::RectTransform>();
        canvasObject->AddComponent<Engine::Canvas>()->sortingOrder = index;
        for (int e = 0; e < kElementsPerMenu; ++e) {
            Engine::SceneObject* element = world.CreateObject("Element", nullptr, canvasObject);
            auto* rect = element->AddComponent<Engine::RectTransform>();
            rect->anchorMin = {0.1f * static_cast<float>(e % 5), 0.05f * static_cast<float>(index % 20)};
            rect->anchorMax = {rect->anchorMin.x + 0.09f, rect->anchorMin.y + 0.04f};
            if (e % 2 == 0) {
                element->AddComponent<Engine::UiImage>()->color = Engine::Color(0.1f, 0.1f, 0.2f, 0.5f);
            } else {
                auto* text = element->AddComponent<Engine::Text>();
                text->text = "証言 " + std::to_string(e);
                text->fontSize = 14;
            }
        }
    }

    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::Texture> texture_;
    std::unique_ptr<Engine::Sprite> sprite_;
};

void FrameAtScale(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    ScaledGame game(times);
    for (auto _ : state)
        game.Frame();
    state.SetLabel(std::to_string(times) + "x the demo's load");
    state.counters["objects"] = times * (kHotspotsPerUnit + kCharactersPerUnit + kListsPerUnit +
                                         kMenusPerUnit * (1 + kElementsPerMenu));
}
BENCHMARK(FrameAtScale)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

void FrameAtScaleInAWiderLocation(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    ScaledGame game(times, true);
    for (auto _ : state)
        game.Frame();
    state.SetLabel(std::to_string(times) + "x the demo's load, the location " + std::to_string(times) +
                   " screens wide");
}
BENCHMARK(FrameAtScaleInAWiderLocation)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

void FrameRasterisedAtScale(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    ScaledGame game(times);
    Engine::Image frame;
    const Engine::SoftwareRenderer renderer;
    for (auto _ : state) {
        game.Frame();
        renderer.Render(game.Drawn(), frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.SetLabel(std::to_string(times) + "x the demo's load, software rasteriser");
}
BENCHMARK(FrameRasterisedAtScale)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// An SDL renderer of the screen's size: an accelerated one in a hidden window, or SDL's software
// renderer on a surface.
class ScaleBenchSdlTarget {
public:
    ScaleBenchSdlTarget(bool accelerated, int width, int height) {
        if (accelerated) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                error_ = std::string("no video device: ") + SDL_GetError();
                return;
            }
            video_ = true;
            window_ = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN);
            if (window_)
                renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            SDL_RendererInfo info{};
            if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
                name_ = info.name ? info.name : "";
        } else {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
            if (surface_)
                renderer_ = SDL_CreateSoftwareRenderer(surface_);
            name_ = "software, on a surface";
        }
        if (!renderer_ && error_.empty())
            error_ = std::string("no SDL renderer: ") + SDL_GetError();
    }
    ~ScaleBenchSdlTarget() {
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        if (surface_)
            SDL_FreeSurface(surface_);
        if (window_)
            SDL_DestroyWindow(window_);
        if (video_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    ScaleBenchSdlTarget(const ScaleBenchSdlTarget&) = delete;
    ScaleBenchSdlTarget& operator=(const ScaleBenchSdlTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    const std::string& Error() const { return error_; }
    const std::string& Name() const { return name_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool video_ = false;
    std::string error_;
    std::string name_;
};

void FrameDrawnThroughSdlAtScale(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    const bool accelerated = state.range(1) != 0;
    ScaledGame game(times);
    ScaleBenchSdlTarget target(accelerated, Engine::Screen::Width(), Engine::Screen::Height());
    if (!target.Renderer()) {
        state.SkipWithError(("cannot make an SDL renderer: " + target.Error()).c_str());
        return;
    }
    {
        Engine::SdlDrawListPresenter presenter(target.Renderer());
        for (auto _ : state) {
            game.Frame();
            benchmark::DoNotOptimize(Engine::DrawListFingerprint(game.Drawn()));
            presenter.Draw(game.Drawn());
            SDL_RenderPresent(target.Renderer());
        }
    }
    state.SetLabel(std::to_string(times) + "x the demo's load, SDL " + target.Name() + " renderer");
}
BENCHMARK(FrameDrawnThroughSdlAtScale)
    ->Args({10, 1})
    ->Args({20, 1})
    ->Args({10, 0})
    ->Args({20, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
