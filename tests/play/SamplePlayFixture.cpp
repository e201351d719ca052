/*
 * Drives the sample game inside the test process. Setup fixes the screen size and installs the
 * headless services, and teardown undoes both in reverse order. In between, a test opens a scene,
 * queues input on the runtime and runs frames, and the waiting helpers poll after each frame up to
 * a limit.
 */
#include "tests/play/SamplePlayFixture.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Screen.h"
#include "tavo/kernel/EventManager.h"
#include "tests/tavo/support/EventRecorder.h"

namespace TavoTest {

void SamplePlayFixture::SetUp() {
    Engine::Screen::SetSize(1280, 720);
    GetRuntime().InstallPlatform(headless_);
}

void SamplePlayFixture::TearDown() {
    GetRuntime().UninstallPlatform(headless_);
    Engine::Screen::Reset();
}

bool SamplePlayFixture::OpenSampleScene(const std::string& scene) {
    // A failed content open short-circuits, so the scene is not tried.
    return OpenContent("../../content/sample") && OpenScene(scene);
}

bool SamplePlayFixture::PlayPastTheOpeningLoad(int maxFrames) {
    // Counting starts here, so a load that finished before this call is not seen.
    EventRecorder loads;
    loads.Record(Tavo::EventManager::OnFinishLoading);
    for (int frame = 0; frame < maxFrames && loads.Count("OnFinishLoading") == 0; ++frame)
        RunFrames(1);
    return loads.Count("OnFinishLoading") > 0;
}

void SamplePlayFixture::Tap(Engine::Vector2 point, int framesAfter) {
    GetRuntime().QueueInput(std::vector<Engine::InputEvent>{Engine::InputEvents::TouchDown{0, point}});
    RunFrames(1);
    GetRuntime().QueueInput(std::vector<Engine::InputEvent>{Engine::InputEvents::TouchUp{0, point}});
    // The extra frame follows the release even when framesAfter is 0; with 5, the whole tap takes
    // 7 frames.
    RunFrames(1 + framesAfter);
}

void SamplePlayFixture::Click(Engine::Vector2 point) {
    GetRuntime().QueueInput(std::vector<Engine::InputEvent>{Engine::InputEvents::PointerDown{0, point}});
    RunFrames(1);
    GetRuntime().QueueInput(std::vector<Engine::InputEvent>{Engine::InputEvents::PointerUp{0, point}});
    RunFrames(1);
}

std::string SamplePlayFixture::ActiveScene() {
    const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
    return scene ? scene->GetName() : std::string();
}

bool SamplePlayFixture::RunUntilScene(const std::string& scene, int maxFrames) {
    // An already active scene costs no frames.
    for (int frame = 0; frame < maxFrames && ActiveScene() != scene; ++frame)
        RunFrames(1);
    return ActiveScene() == scene;
}

}  // namespace TavoTest
