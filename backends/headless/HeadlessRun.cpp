/*
 * Runs a runtime for a number of frames without a window, optionally replaying input, recording it
 * and saving a screenshot at the end. The result is false if a file asked for could not be read or
 * written.
 */
#include "backends/headless/HeadlessRun.h"

#include <algorithm>

#include "backends/headless/ReplayFile.h"
#include "engine/log/Log.h"
#include "engine/serial/NumberText.h"

namespace Engine {

bool RunHeadless(Runtime& runtime, const HeadlessRunOptions& options) {
    ScriptedInput script;
    if (!options.replayPath.empty()) {
        // Read before the platform exists, so a bad replay stops the run before any frame or
        // service is set up.
        std::optional<ScriptedInput> loaded = LoadReplayFile(options.replayPath);
        if (!loaded) {
            return false;
        }
        script = std::move(*loaded);
    }

    HeadlessPlatform platform(runtime, options.platform);
    platform.SetScript(std::move(script));
    if (!options.recordPath.empty()) {
        platform.StartRecording();
    }
    // Nobody looks at the frames in between, so only the one a screenshot needs is rasterised.
    platform.GetScreen().SetRasterizeEveryFrame(false);
    const int frames = std::max(options.frames, 0);
    for (int frame = 1; frame <= frames; ++frame) {
        // The request must come before the last frame runs, since it applies to the next one: with
        // 10 frames it is made just before frame 10.
        if (frame == frames && !options.screenshotPath.empty()) {
            platform.GetScreen().RasterizeNextFrame();
        }
        platform.RunFrame();
    }
    // The rate is computed back from the frame length, so it shows the one really used, including
    // the fallback.
    Log::Info("Ran " + std::to_string(frames) + " frames headless at " +
              FormatDouble(1.0 / platform.FrameSeconds()) + " fps");

    bool ok = true;
    if (!options.recordPath.empty()) {
        // Save stands first so that it does not depend on ok; a failed recording does not stop the
        // screenshot below.
        ok = platform.Recorder().Save(options.recordPath) && ok;
    }
    if (!options.screenshotPath.empty()) {
        if (platform.SaveScreenshot(options.screenshotPath)) {
            Log::Info("Saved the screenshot " + options.screenshotPath);
        } else {
            ok = false;
        }
    }
    return ok;
}

}  // namespace Engine
