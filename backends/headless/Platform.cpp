/*
 * Drives a run of frames and owns the services plugged into the runtime. Run loads the replay and
 * starts the recording, repeats the derived class's RunFrame until the count, a closed window or a
 * quit request ends it, and only then writes the recording and the screenshot. InstallServices
 * must come before Services is used, since that dereferences the pointer.
 */
#include "backends/headless/Platform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

Platform::Platform(Runtime& runtime) : runtime_(runtime), screen_(runtime) {}

Platform::~Platform() {
    if (services_)
        runtime_.UninstallPlatform(*services_);
}

void Platform::InstallServices(std::unique_ptr<PlatformServices> services) {
    // The old services leave the runtime before the assignment below destroys them, so the runtime
    // is not left with a dead object installed.
    if (services_)
        runtime_.UninstallPlatform(*services_);
    services_ = std::move(services);
    runtime_.InstallPlatform(*services_);
}

std::int64_t Platform::FrameCount() const {
    return runtime_.GetClock().FrameCount();
}

bool Platform::Run(const PlatformRunOptions& options) {
    if (!options.replayPath.empty()) {
        std::optional<ScriptedInput> script = LoadReplayFile(options.replayPath);
        if (!script) {
            return false;
        }
        input_.SetScript(std::move(*script));
    }
    if (!options.recordPath.empty()) {
        input_.StartRecording();
    }
    screen_.SetRasterizeEveryFrame(false);
    // A negative result means no limit. With frames = -1 and no window, framesWithoutWindow = 600
    // gives 600, and a negative fallback gives 0.
    const int frames = options.frames >= 0 ? options.frames
                       : HasWindow()       ? -1
                                           : std::max(options.framesWithoutWindow, 0);
    int ran = 0;
    for (; frames < 0 || ran < frames; ++ran) {
        // Drawing each frame was switched off above, so the last planned one is requested before
        // it runs: with frames = 600, when ran is 599.
        if (ran + 1 == frames && !options.screenshotPath.empty()) {
            screen_.RasterizeNextFrame();
        }
        if (!RunFrame()) {
            break;
        }
        if (services_ && services_->QuitRequested()) {
            // The frame that asked to quit has run in full, but break skips the loop's increment,
            // so it is counted here.
            ++ran;
            Log::Info("The game asked to quit");
            break;
        }
    }
    Log::Info("Ran " + std::to_string(ran) + " frames");

    bool ok = true;
    if (!options.recordPath.empty() && !input_.Recorder().Save(options.recordPath)) {
        ok = false;
    }
    if (!options.screenshotPath.empty()) {
        if (screen_.SaveScreenshot(options.screenshotPath)) {
            Log::Info("Saved the screenshot " + options.screenshotPath);
        } else {
            ok = false;
        }
    }
    return ok;
}

}  // namespace Engine
