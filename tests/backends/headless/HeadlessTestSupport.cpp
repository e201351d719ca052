/*
 * Implements the fixture of the headless tests: a fresh runtime for each test, an optional scene
 * with one sprite, an input trace and a temporary folder. SetUp resets the static screen and
 * sorting layer state before it makes the runtime, and TearDown destroys the runtime before it
 * resets them again. The scene holds raw pointers to a texture and a sprite owned by the fixture,
 * so the runtime has to go first.
 */
#include "tests/backends/headless/HeadlessTestSupport.h"

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine::Testing {

namespace {

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            return "canceled";
    }
    return "?";
}

}  // namespace

// Positions are cut to whole numbers, not rounded, so 10.9 is written as 10. Touches appear in the
// order in which the input state lists them.
std::string DescribeInput(std::int64_t frame) {
    std::string line = std::to_string(frame) + ":";
    const InputState& state = Input::Current().State();
    if (state.TouchCount() == 0) {
        line += " -";
    }
    for (const Touch& touch : state.Touches()) {
        line += " " + std::to_string(touch.fingerId) + " " + PhaseName(touch.phase) + " (" +
                std::to_string(static_cast<int>(touch.position.x)) + ", " +
                std::to_string(static_cast<int>(touch.position.y)) + ")";
    }
    return line;
}

void HeadlessTest::SetUp() {
    RegisterRenderTypes(TypeRegistry::Global());
    Screen::Reset();
    SortingLayers::Reset();
    runtime = std::make_unique<Runtime>();
}

void HeadlessTest::TearDown() {
    // Destroyed by hand because runtime is declared before texture_ and sprite_: left to the
    // destructor it would go last, after the sprite its scene points to.
    runtime.reset();
    Screen::Reset();
    SortingLayers::Reset();
    if (!folder_.empty()) {
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

void HeadlessTest::MakeSpriteScene() {
    World& world = runtime->GetWorld();
    SceneObject* cameraObject = world.CreateObject("Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // The size is half the visible height in world units: 48 / 200 = 0.24, so 0.48 units fill 48
    // pixels, which is 100 pixels per unit.
    camera->orthographicSize = kHeight / 200.0f;
    camera->backgroundColor = Color(0, 0, 1, 1);

    texture_ = std::make_unique<Texture>(16, 16, Color(1, 0, 0, 1));
    texture_->filterMode = FilterMode::Point;
    sprite_ = Sprite::Whole(texture_.get());
    SceneObject* spriteObject = world.CreateObject("Red square");
    // 0.12 units are 12 pixels, which puts the centre at y 24 + 12 = 36 and the square over y 28
    // to 43.
    spriteObject->GetTransform().SetPosition({0, 0.12f, 0});
    spriteObject->AddComponent<SpriteRenderer>()->SetSprite(sprite_.get());
}

void HeadlessTest::TraceInput() {
    runtime->Driver().AddStep(FramePhase::Update, "trace input",
                              [this] { trace.push_back(DescribeInput(runtime->GetClock().FrameCount())); });
}

// The folder is made on the first call and shared by later ones. Neither the file nor subfolders
// in its name are created.
std::string HeadlessTest::TempPath(const std::string& name) {
    if (folder_.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavo-headless-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so it needs a writable buffer, and
        // pattern holds the folder's path afterwards.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder_ = pattern;
    }
    return (folder_ / name).string();
}

}  // namespace Engine::Testing
