// The cost of a user-interface frame with 200 elements on a 1280 x 720 screen: 50 rows in a
// column, each row a panel with a Japanese label and a button laid out by a row group. Measured:
// the canvas update (placement and layout), drawing into the draw list, hit-testing and dispatch
// of one pointer, and the whole frame rasterised in software.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiImage.h"

namespace {

using namespace Engine;

constexpr int kRows = 50;

// Builds the measured interface in the global World and clears it again on destruction. Because
// that world is shared and the constructor resets it, only one UiScene may exist at a time.
class UiScene {
public:
    UiScene() : currentInput_(input) {
        World& world = World::Instance();
        // Google Benchmark may call a benchmark function several times while it settles on an
        // iteration count, so each scene starts from an emptied world.
        world.Reset();
        Screen::SetSize(1280, 720);
        world.CreateObject("EventSystem")->AddComponent<EventSystem>();
        SceneObject* canvasObject = world.CreateObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        // 1280 / 1920 and 720 / 1080 are both 2/3, so width and height ask for the same scale and
        // the canvas measures 1920 x 1080 units.
        scaler->referenceResolution = {1920, 1080};

        RectTransform* column = Element("Column", *canvasObject);
        column->anchorMin = {0, 0};
        column->anchorMax = {1, 1};
        // With the anchors stretched over the canvas, the negative size leaves 1880 x 1040 units.
        // The rows need 50 * 18 + 49 * 2 = 998 units of height, so they all fit; check this again
        // when changing kRows, the row height or the spacing.
        column->sizeDelta = {-40, -40};
        auto* columnGroup = column->GetSceneObject().AddComponent<VerticalLayoutGroup>();
        columnGroup->spacing = 2;
        columnGroup->childForceExpandHeight = false;
        for (int i = 0; i < kRows; ++i) {
            RectTransform* row = Element("Row", column->GetSceneObject());
            row->GetSceneObject().AddComponent<UiImage>()->color = Color(0.1f, 0.1f, 0.2f, 0.8f);
            row->GetSceneObject().AddComponent<LayoutElement>()->preferredHeight = 18;
            auto* rowGroup = row->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
            rowGroup->padding = {4, 4, 1, 1};
            rowGroup->spacing = 8;
            // Spare width is not shared out evenly: the label claims it through its flexible
            // width, while the button asks for 120.
            rowGroup->childForceExpandWidth = false;

            auto* label = Element("Label", row->GetSceneObject())->GetSceneObject().AddComponent<Text>();
            label->text = "調査記録 その" + std::to_string(i + 1) + " — 証言を確認する";
            label->fontSize = 14;
            label->GetSceneObject().AddComponent<LayoutElement>()->flexibleWidth = 1;

            RectTransform* buttonRect = Element("Button", row->GetSceneObject());
            buttonRect->GetSceneObject().AddComponent<UiImage>()->color = Color(0.3f, 0.5f, 0.9f, 1);
            // The handler holds a pointer to this scene, so the scene must not move or be copied,
            // and the buttons must be gone before it is.
            buttonRect->GetSceneObject().AddComponent<Button>()->Clicked().Subscribe([this] { ++clicks; });
            buttonRect->GetSceneObject().AddComponent<LayoutElement>()->preferredWidth = 120;
        }
        // The first layout is done here, outside the timed loops.
        UpdateCanvases();
    }
    ~UiScene() { World::Instance().Reset(); }
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;

    // Declared before currentInput_, which is constructed from it, so it is built first and
    // destroyed last.
    Input input;
    int clicks = 0;

private:
    // The returned pointer belongs to an object owned by the world and is good only until the
    // world is reset.
    static RectTransform* Element(const std::string& name, SceneObject& parent) {
        return World::Instance().CreateObject(name, nullptr, &parent)->AddComponent<RectTransform>();
    }

    ScopedCurrentInput currentInput_;
};

// Nothing changes between passes, so this is the cost of updating a canvas that is already laid
// out.
void BM_UiCanvasUpdate(benchmark::State& state) {
    UiScene scene;
    for (auto _ : state)
        UpdateCanvases();
    state.counters["elements"] = kRows * 4;
}
BENCHMARK(BM_UiCanvasUpdate)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutAndDraw(benchmark::State& state) {
    UiScene scene;
    DrawList list;
    for (auto _ : state) {
        // Emptying the list for each frame keeps items from accumulating, so the count reported
        // after the loop is that of a single frame. Updating comes before drawing, since drawing
        // relies on the placement.
        list.Reset(Screen::Width(), Screen::Height());
        UpdateCanvases();
        DrawCanvases(list);
        benchmark::DoNotOptimize(list.CanvasItemCount());
    }
    state.counters["draw items"] = static_cast<double>(list.CanvasItemCount());
}
BENCHMARK(BM_UiLayoutAndDraw)->Unit(benchmark::kMicrosecond);

void BM_UiPointerEvents(benchmark::State& state) {
    UiScene scene;
    // Fetched after the scene is built, because the UiScene constructor creates the event system.
    EventSystem* events = EventSystem::Current();
    float x = 1000;
    for (auto _ : state) {
        // Moves the pointer on every pass so that no two successive frames see the same position:
        // 1007, 1014 and so on up to 1203, which is past 1200 and sends it back to 1000.
        x = x > 1200 ? 1000 : x + 7;
        const InputEvent move = InputEvents::PointerMove{{x, 353}};  // inside a row
        // The order is that of a frame: the input takes in the move, the canvases are brought up
        // to date, and only then does the event system look for what lies under the pointer.
        scene.input.Poll(1.0f / 60, {&move, 1});
        UpdateCanvases();
        events->Process();
    }
    // A check on the setup: 1 means the last processed position hit an element, 0 that the pointer
    // missed the interface.
    state.counters["over UI"] = events->IsPointerOverUI() ? 1 : 0;
}
BENCHMARK(BM_UiPointerEvents)->Unit(benchmark::kMicrosecond);

void BM_UiFrameRasterised(benchmark::State& state) {
    UiScene scene;
    DrawList list;
    // Kept outside the loop so that the same image is passed to the renderer for every frame.
    Engine::Image frame;
    const SoftwareRenderer renderer;
    for (auto _ : state) {
        list.Reset(Screen::Width(), Screen::Height());
        UpdateCanvases();
        DrawCanvases(list);
        renderer.Render(list, frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.counters["draw items"] = static_cast<double>(list.CanvasItemCount());
}
BENCHMARK(BM_UiFrameRasterised)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
