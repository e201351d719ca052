#pragma once
// The composition root of the engine: one clock, task scheduler, input, 2D physics, render system,
// tween system, world, content store and scene manager, wired into a frame driver in the fixed phase
// order. While a Runtime lives it is the process's current clock, scheduler, input and tween system.
// Presentation modules (physics, rendering, the user interface) and backends plug further steps
// into Driver(). A backend gives the runtime its services (engine/platform/PlatformServices.h)
// with InstallPlatform; new modules reach them, and each other, through the runtime, never through
// a new process-wide "current" object.
//
// Frame steps added here, by phase:
//   PollInput       input.Poll(unscaled delta, the events queued with QueueInput)
//   FixedUpdate     world.RunFixedUpdate
//   PhysicsStep     trigger contacts
//   AfterFixedStep  tasks waiting for a physics step
//   UiEvents        the user interface's pointer and navigation events
//   Update          world.RunUpdate (pending Starts run first)
//   AfterUpdate     tasks waiting for a time or the next frame; delayed calls; then tweens
//   LateUpdate      world.RunLateUpdate
//   Render          the draw list is recorded: cameras' world views, then the canvases
//   ImmediateDraw   the immediate drawing pass, recorded afresh each time it runs
//   EndOfFrame      tasks waiting for the end of the frame, then screen captures
//   Cleanup         deferred destroys, then scene-load steps
// The audio system adds its own steps after these (see AudioSystem.h): its report is read in
// PollInput, its commands are handed over and the device pumped at the end of EndOfFrame.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/reflect/ContentErrors.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/loop/FrameDriver.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {

class ContentStore;
class Project;
class SceneManager;
class World;

class Runtime {
public:
    // Uses the process-wide World, which it resets when destroyed.
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Opens a content folder: reads project.json and makes the content store and scene manager.
    // Errors are collected in Errors(); returns false when the project file itself is unusable.
    bool OpenContent(const std::filesystem::path& folder);

    // Opens a scene by name (empty: the project's first scene) before the first frame.
    bool OpenScene(const std::string& name = {});

    // Events to apply at the start of the next frame, in order.
    void QueueInput(std::span<const InputEvent> events);

    // Runs one frame that lasted `realDeltaSeconds`.
    void RunFrame(double realDeltaSeconds);

    // Makes `services` (not owned; it must stay installed no longer than it lives) this runtime's
    // platform: Services() returns it, screen captures read frames through it, the audio system
    // plays into a device it creates, and the engine's process-wide hooks (codec, glyphs, screen)
    // point at it (see PlatformHooks.h). Replaces the platform installed before.
    void InstallPlatform(PlatformServices& services);
    // Back to the null platform when `services` is the one installed; otherwise nothing.
    void UninstallPlatform(const PlatformServices& services);
    // The backend calls this when the screen's size, density or safe area changed.
    void ApplyScreen();
    // The installed platform; a null one (see PlatformServices.h) until a backend installs its own.
    PlatformServices& Services() { return *services_; }

    Clock& GetClock() { return clock_; }
    TaskScheduler& Scheduler() { return scheduler_; }
    FrameDriver& Driver() { return driver_; }
    Input& GetInput() { return input_; }
    Physics2D& Physics() { return physics_; }
    RenderSystem& Render() { return render_; }
    // Also reachable from components as Tweens::Current() while this runtime lives.
    TweenSystem& Tweens() { return tweens_; }
    AudioSystem& Audio() { return audio_; }
    World& GetWorld() { return world_; }
    // Null before OpenContent succeeds.
    ContentStore* Content() { return content_.get(); }
    SceneManager* Scenes() { return scenes_.get(); }
    const Project* GetProject() const { return project_.get(); }
    const ContentErrors& Errors() const { return errors_; }

private:
    void AddCoreSteps();

    Clock clock_;
    TaskScheduler scheduler_;
    FrameDriver driver_;
    Input input_;
    Physics2D physics_;
    RenderSystem render_;
    TweenSystem tweens_;
    AudioSystem audio_;
    World& world_;
    std::unique_ptr<Project> project_;
    std::unique_ptr<ContentStore> content_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<InputEvent> pendingInput_;
    ContentErrors errors_;
    PlatformServices nullServices_;
    PlatformServices* services_ = &nullServices_;
};

}  // namespace Engine
