// The cost of the cameras per frame: the main camera following a damped 2D camera that follows a
// walker, with 0, 100 and 400 parallax layers (BM_CameraFrame/N: a whole headless frame of the
// kernel test game, so compare the rows against each other), and the main camera's late update with
// the game camera's update alone (BM_MainCameraLateUpdate). The goal: each parallax layer adds well
// under a microsecond, and the late update stays a few microseconds.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "tavo/TavoTypes.h"
#include "tavo/camera/GameCamera2D.h"
#include "tavo/camera/MainCamera.h"
#include "tavo/camera/Parallax2D.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"

namespace {

using namespace Tavo;

constexpr double kCameraBenchFrame = 1.0 / 60.0;

class CameraBenchGame {
public:
    explicit CameraBenchGame(int layers) {
        Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
        RegisterTavoTypes(Engine::TypeRegistry::Global());
        KickStarter::ResetRegistry();
        EventManager::ClearAllSubscribers();
        runtime_ = std::make_unique<Engine::Runtime>();
        runtime_->OpenContent(std::string(TAVO_SOURCE_DIR) + "/tests/fixtures/kernel/game");
        InstallConstantIdResolver(*runtime_->Content());
        runtime_->OpenScene("Start");
        Engine::World& world = Engine::World::Instance();
        Engine::SceneObject* mainObject = world.FindObject("MainCamera");
        mainObject->AddComponent<Engine::Camera>();
        main_ = mainObject->GetComponent<MainCamera>();

        walker_ = world.CreateObject("Walker");
        Engine::SceneObject* cameraObject = world.CreateObject("Follow");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Engine::Camera>();
        camera_ = cameraObject->AddComponent<GameCamera2D>();
        camera_->lockHorizontal = false;
        camera_->freedom = {1, 0};
        camera_->target = walker_;
        camera_->limitHorizontal = true;
        camera_->constrainHorizontal = {-50, 50};
        main_->SetGameCamera(camera_);
        for (int i = 0; i < layers; ++i) {
            auto* layer = world.CreateObject("Layer")->AddComponent<Parallax2D>();
            layer->xScroll = true;
            layer->depth = 0.1f + 0.001f * static_cast<float>(i);
        }
        for (int i = 0; i < 10; ++i)
            Frame();
    }
    ~CameraBenchGame() {
        runtime_.reset();
        KickStarter::ResetRegistry();
        EventManager::ClearAllSubscribers();
    }

    void Walk() {
        x_ = x_ > 60.0f ? -60.0f : x_ + 0.05f;
        walker_->GetTransform().SetPosition({x_, 0, 0});
    }
    void Frame() {
        Walk();
        runtime_->RunFrame(kCameraBenchFrame);
    }
    void CameraOnly() {
        Walk();
        camera_->_Update();
        main_->_LateUpdate();
    }

private:
    std::unique_ptr<Engine::Runtime> runtime_;
    MainCamera* main_ = nullptr;
    GameCamera2D* camera_ = nullptr;
    Engine::SceneObject* walker_ = nullptr;
    float x_ = 0.0f;
};

void BM_CameraFrame(benchmark::State& state) {
    CameraBenchGame game(static_cast<int>(state.range(0)));
    for (auto _ : state)
        game.Frame();
}
BENCHMARK(BM_CameraFrame)->Arg(0)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_MainCameraLateUpdate(benchmark::State& state) {
    CameraBenchGame game(0);
    for (auto _ : state)
        game.CameraOnly();
}
BENCHMARK(BM_MainCameraLateUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
