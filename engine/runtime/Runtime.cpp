/*
 * Joins the engine's subsystems into one frame loop and sets the order in which they start, run
 * and shut down. The constructor makes its own members current and registers their work as steps
 * of the frame driver; RunFrame then only hands the elapsed time to that driver, which calls back
 * into the steps. OpenContent has to succeed before OpenScene can, since it creates the scene
 * manager. Queued input waits in a buffer for the next frame's input step, and destroys and scene
 * loads wait for the cleanup step.
 */
#include "engine/runtime/Runtime.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Tasks.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

// The scheduler, driver and tween system take the clock in the initializer list, so clock_ has to
// stay declared before them in the class.
Runtime::Runtime() : scheduler_(clock_), driver_(clock_), tweens_(clock_), world_(World::Instance()) {
    Time::SetCurrent(&clock_);
    Tasks::SetCurrent(&scheduler_);
    Input::SetCurrent(&input_);
    Physics2D::SetCurrent(&physics_);
    RenderSystem::SetCurrent(&render_);
    // Tasks and delayed calls of an object end when the world destroys it.
    world_.GetOwnedWork().Add(scheduler_);
    Engine::Tweens::SetCurrent(&tweens_);
    // What is drawn on top is hit first: rank colliders by their object's renderer.
    physics_.SetSortKeyProvider([](const Collider2D& collider) -> std::int64_t {
        const auto* renderer = collider.GetSceneObject().GetComponent<Renderer>();
        if (!renderer)
            return 0;
        // The layer fills the high 32 bits and the order, raised by 2^31 so that it is not
        // negative, the low 32, so no order can outrank a higher layer. Layer 1 with order 5 gives
        // 4294967296 + 2147483653 = 6442450949, while layer 0 with order -1 gives 2147483647.
        return (static_cast<std::int64_t>(renderer->GetSortingLayerIndex()) << 32) +
               (static_cast<std::int64_t>(renderer->GetSortingOrder()) + (std::int64_t(1) << 31));
    });
    AddCoreSteps();
    audio_.AddFrameSteps(driver_);
}

Runtime::~Runtime() {
    UninstallPlatform(*services_);
    // Scenes go first so that components' OnDestroy still sees the clock and the scheduler.
    scenes_.reset();
    world_.Reset();
    // The world is process-wide and outlives this runtime, so it must not keep a reference to a
    // scheduler that is about to be destroyed.
    world_.GetOwnedWork().Remove(scheduler_);
    content_.reset();
    // A newer runtime may already be current; leave it in place.
    if (Engine::Tweens::Current() == &tweens_)
        Engine::Tweens::SetCurrent(nullptr);
    if (RenderSystem::Current() == &render_)
        RenderSystem::SetCurrent(nullptr);
    if (Physics2D::CurrentOrNull() == &physics_)
        Physics2D::SetCurrent(nullptr);
    if (&Input::Current() == &input_)
        Input::SetCurrent(nullptr);
    if (Tasks::Current() == &scheduler_)
        Tasks::SetCurrent(nullptr);
    if (Time::CurrentOrNull() == &clock_)
        Time::SetCurrent(nullptr);
}

void Runtime::AddCoreSteps() {
    driver_.AddStep(FramePhase::PollInput, "input", [this] {
        world_.SetGameTime(clock_.GameTime());
        input_.Poll(static_cast<float>(clock_.UnscaledDeltaTime()), pendingInput_);
        // Emptied once polled, so that a queued event is applied in one frame only.
        pendingInput_.clear();
    });
    driver_.AddStep(FramePhase::FixedUpdate, "world fixed update", [this] { world_.RunFixedUpdate(); });
    driver_.AddStep(FramePhase::PhysicsStep, "trigger contacts", [this] { physics_.Step(); });
    driver_.AddStep(FramePhase::AfterFixedStep, "tasks after fixed step",
                    [this] { scheduler_.ResumeFixedStep(); });
    driver_.AddStep(FramePhase::UiEvents, "user interface events", [] { RunUiEvents(); });
    driver_.AddStep(FramePhase::Update, "world update", [this] {
        world_.RunPendingStarts();
        world_.RunUpdate();
    });
    driver_.AddStep(FramePhase::AfterUpdate, "tasks after update",
                    [this] { scheduler_.ResumeAfterUpdate(); });
    driver_.AddStep(FramePhase::AfterUpdate, "tweens", [this] { tweens_.Step(); });
    driver_.AddStep(FramePhase::LateUpdate, "world late update", [this] { world_.RunLateUpdate(); });
    driver_.AddStep(FramePhase::Render, "record the frame", [this] {
        render_.RecordFrame();
        DrawUi(render_.GetDrawList());
    });
    driver_.AddStep(FramePhase::ImmediateDraw, "immediate drawing",
                    [this] { render_.RunImmediatePass(world_); });
    driver_.AddStep(FramePhase::EndOfFrame, "tasks at end of frame",
                    [this] { scheduler_.ResumeEndOfFrame(); });
    driver_.AddStep(FramePhase::EndOfFrame, "screen captures", [this] { render_.EndOfFrame(); });
    driver_.AddStep(FramePhase::Cleanup, "destroys and scene loads", [this] {
        world_.FlushDestroys();
        // The step is registered at construction, but there is no scene manager until content has
        // been opened.
        if (scenes_)
            scenes_->ProcessPendingLoads();
    });
}

bool Runtime::OpenContent(const std::filesystem::path& folder) {
    // The scene manager was built on the content store, so it has to go first.
    scenes_.reset();
    content_.reset();
    ContentErrors errors;
    auto project = std::make_unique<Project>(Project::Load(folder, errors));
    errors_.Append(errors);
    // Tested after loading, so whatever Project::Load reported is already in errors_ when this
    // returns false.
    if (!std::filesystem::is_regular_file(folder / "project.json"))
        return false;
    project_ = std::move(project);
    SortingLayers::Set(project_->SortingLayers());
    content_ = std::make_unique<ContentStore>(*project_);
    RegisterPictureLoader(*content_);
    RegisterAudioClipLoader(*content_);
    scenes_ = std::make_unique<SceneManager>(*content_, world_);
    input_.SetNamedInputs(
        NamedInputs::Load(project_->InputsJson(), (folder / "project.json").string(), "/inputs", errors_));
    return true;
}

bool Runtime::OpenScene(const std::string& name) {
    if (!scenes_) {
        Log::Error("No content is open; cannot open a scene");
        return false;
    }
    const bool requested =
        name.empty() ? scenes_->LoadScene(project_->FirstSceneIndex()) : scenes_->LoadScene(name);
    if (!requested)
        return false;
    // Processes the request now instead of waiting for the first frame's cleanup step. The result
    // tells only that the request was accepted.
    scenes_->ProcessPendingLoads();
    return true;
}

void Runtime::QueueInput(std::span<const InputEvent> events) {
    pendingInput_.insert(pendingInput_.end(), events.begin(), events.end());
}

void Runtime::RunFrame(double realDeltaSeconds) {
    driver_.RunFrame(realDeltaSeconds);
}

void Runtime::InstallPlatform(PlatformServices& services) {
    services_ = &services;
    audio_.SetDevice(services.CreateAudioDevice());
    // The reader looks up services_ each time it is called, so it follows a later change of
    // platform.
    render_.GetScreenCapture().SetFrameReader(
        [this](const DrawList& list, Image& frame) { return services_->ReadFrame(list, frame); });
    InstallPlatformHooks(services);
}

void Runtime::UninstallPlatform(const PlatformServices& services) {
    // Comparing addresses lets a backend that was already replaced call this late without removing
    // its successor. The null platform is left as it is, so the destructor can call this without
    // checking what is installed.
    if (services_ != &services || services_ == &nullServices_)
        return;
    UninstallPlatformHooks(services);
    render_.GetScreenCapture().SetFrameReader(nullptr);
    services_ = &nullServices_;
    // The current device came from the platform that is leaving, so the audio system is given one
    // from the null platform.
    audio_.SetDevice(nullServices_.CreateAudioDevice());
}

void Runtime::ApplyScreen() {
    ApplyScreenMetrics(services_->GetScreenMetrics());
}

}  // namespace Engine
