/*
 * Opens a content folder and a scene, then runs a set number of equally long frames fed from an
 * optional replay file. Any failure to open or read ends the run with exit code 1 before the first
 * frame.
 */
#include "app/HeadlessRun.h"

#include <cstdio>

#include "engine/core/reflect/TypeRegistry.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "engine/serial/NumberText.h"

namespace App {

int RunHeadless(const PlayOptions& options) {
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
    Engine::Runtime runtime;
    if (!runtime.OpenContent(options.contentDir)) {
        Engine::Log::Error("Cannot open the content folder '" + options.contentDir + "'");
        return 1;
    }
    if (!runtime.OpenScene(options.scene))
        return 1;

    Engine::ScriptedInput script;
    // Without a replay the script stays as default-constructed.
    if (!options.replay.empty()) {
        Engine::ContentErrors errors;
        script = Engine::ScriptedInput::LoadFile(options.replay, errors);
        if (!errors.Empty())
            return 1;
    }

    // A negative count means 600 frames, which is 10 seconds of game time at 60 fps; 0 is kept and
    // runs none.
    const int frames = options.frames >= 0 ? options.frames : 600;
    const double frameTime = 1.0 / options.fps;
    for (int frame = 1; frame <= frames; ++frame) {
        // The events must be queued before the frame they are planned for runs; frames count from
        // 1, as in the script.
        runtime.QueueInput(script.EventsAt(frame));
        runtime.RunFrame(frameTime);
    }
    Engine::Log::Info("Ran " + std::to_string(frames) + " frames at " + Engine::FormatDouble(options.fps) +
                      " fps");
    return 0;
}

}  // namespace App
