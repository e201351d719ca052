/*
 * Plays a content folder from opening it to the exit code. Play registers the types, opens the
 * content, creates a headless or desktop platform, opens the scene, checks the managers and only
 * then runs the frames. Each step depends on the ones before it, and a step that fails logs the
 * reason and skips the rest.
 */
#include "app/PlayRun.h"

#include <memory>
#include <string>
#include <vector>

#include "app/ManagerCheck.h"
#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/SdlPlatform.h"
#include "engine/core/World.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tavo/TavoTypes.h"
#include "tavo/kernel/ConstantID.h"

namespace App {
namespace {

// Both kinds of platform get the same size, rate and safe area, so a headless run can stand in for
// a windowed one.
std::unique_ptr<Engine::Platform> MakePlatform(Engine::Runtime& runtime, const PlayOptions& options) {
    if (options.headless) {
        Engine::HeadlessOptions headless;
        headless.width = options.windowWidth;
        headless.height = options.windowHeight;
        headless.fps = options.fps;
        headless.safeArea = options.safeArea;
        return std::make_unique<Engine::HeadlessPlatform>(runtime, headless);
    }
    Engine::DesktopOptions desktop;
    desktop.window.width = options.windowWidth;
    desktop.window.height = options.windowHeight;
    // The project is read from the runtime, so the content should be open by now; without a
    // project the title is "Tavo".
    desktop.window.title = runtime.GetProject() ? runtime.GetProject()->Name() : "Tavo";
    desktop.fps = options.fps;
    desktop.safeArea = options.safeArea;
    return Engine::OpenDesktopPlatform(runtime, desktop);
}

// What keeps the framework's managers from loading, for content that uses the framework.
std::vector<std::string> ManagerFailures(Engine::Runtime& runtime) {
    // The content is dereferenced unchecked, so this may be called only after OpenContent
    // succeeded.
    Engine::ContentStore& store = *runtime.Content();
    // Looks for the start-up component in the current world, which is why the scene has to be open
    // before this is asked.
    if (!UsesFramework(store, Engine::World::Instance()))
        return {};
    return ManagerProblems(store);
}

}  // namespace

int Play(const PlayOptions& options) {
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
    Tavo::RegisterTavoTypes(Engine::TypeRegistry::Global());
    // Stays 1 on each path that does not reach the platform's run.
    int exitCode = 1;
    {
        // The runtime is declared before the platform, so it is destroyed after it; the platform
        // works on a reference to the runtime and must not outlive it.
        Engine::Runtime runtime;
        if (!runtime.OpenContent(options.contentDir)) {
            Engine::Log::Error("Cannot open the content folder '" + options.contentDir + "'");
        } else {
            // Installed before the scene is opened, so that the resolver is already in place while
            // its objects are loaded.
            Tavo::InstallConstantIdResolver(*runtime.Content());
            // The platform installs its services (screen size, pictures, fonts, sound), which scene
            // objects may use when they wake.
            const std::unique_ptr<Engine::Platform> platform = MakePlatform(runtime, options);
            if (!runtime.OpenScene(options.scene)) {
                Engine::Log::Error(
                    "Cannot open the scene " +
                    (options.scene.empty() ? std::string("to start with") : "'" + options.scene + "'") +
                    " in '" + options.contentDir + "'");
            } else if (const std::vector<std::string> problems = ManagerFailures(runtime);
                       !problems.empty()) {
                for (const std::string& problem : problems)
                    Engine::Log::Error("Cannot start the game: " + problem);
            } else {
                Engine::PlatformRunOptions run;
                // A negative count is passed on unchanged, so the platform's run decides what it
                // means.
                run.frames = options.frames;
                run.replayPath = options.replay;
                run.recordPath = options.record;
                run.screenshotPath = options.screenshot;
                exitCode = platform->Run(run) ? 0 : 1;
            }
        }
    }
    return exitCode;
}

}  // namespace App
