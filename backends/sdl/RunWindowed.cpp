/*
 * Runs the runtime in a window at real speed, or hands the whole job to the headless run when no
 * window opens. Each turn of the loop pumps events, runs a frame with the length measured for the
 * turn before, sleeps through what is left of the frame time and measures again. Replay input and
 * recording are set up before the first turn, and the files are written after the last.
 */
#include "backends/sdl/RunWindowed.h"

#include <SDL.h>

#include <cstdint>

#include "backends/headless/HeadlessRun.h"
#include "backends/headless/ReplayFile.h"
#include "backends/sdl/SdlPlatform.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

bool RunOffscreen(Runtime& runtime, const WindowedRunOptions& options, const std::string& reason) {
    Log::Warning("Cannot open a window (" + reason +
                 "); running off-screen instead. To get a window, run on a desktop, or set DISPLAY (X11) "
                 "or WAYLAND_DISPLAY to a running display; use --headless to ask for off-screen runs.");
    HeadlessRunOptions headless;
    headless.platform = {options.window.width, options.window.height, options.fps};
    // Off-screen there is no window to close, so an endless run (-1) becomes offscreenFrames
    // frames; 0 stays 0.
    headless.frames = options.frames >= 0 ? options.frames : options.offscreenFrames;
    headless.replayPath = options.replayPath;
    headless.recordPath = options.recordPath;
    headless.screenshotPath = options.screenshotPath;
    return RunHeadless(runtime, headless);
}

// Converts counter ticks to seconds: 500,000 ticks at a frequency of 1,000,000 are 0.5.
double SecondsSince(std::uint64_t start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

bool RunWindowed(Runtime& runtime, const WindowedRunOptions& options) {
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(runtime, options.window, error);
    if (!platform) {
        return RunOffscreen(runtime, options, error);
    }
    if (!options.replayPath.empty()) {
        std::optional<ScriptedInput> script = LoadReplayFile(options.replayPath);
        if (!script) {
            return false;
        }
        platform->SetScript(std::move(*script));
    }
    Log::Info("Opened a " + std::to_string(platform->GetWindow().Width()) + "x" +
              std::to_string(platform->GetWindow().Height()) + " window (" +
              platform->GetWindow().RendererName() + " renderer" +
              (platform->GetWindow().HasVsync() ? ", vsync" : "") + ")");
    if (!options.recordPath.empty()) {
        platform->StartRecording();
    }

    // The length each turn is held to: 60 fps gives about 16.7 ms. The fallback for 0 or less also
    // avoids dividing by zero.
    const double frameSeconds = 1.0 / (options.fps > 0 ? options.fps : 60.0);
    std::uint64_t frameStart = SDL_GetPerformanceCounter();
    double delta = frameSeconds;  // the first frame has no previous one to measure
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        // Events come first so that the frame sees this turn's input; a false result ends the run
        // without another frame.
        if (!platform->PumpEvents()) {
            break;
        }
        platform->RunFrame(delta);
        const double busy = SecondsSince(frameStart);
        if (busy < frameSeconds) {
            // SDL_Delay takes whole milliseconds and the cast drops the fraction: a frame busy for
            // 10 ms of 16.7 waits 6.
            SDL_Delay(static_cast<Uint32>((frameSeconds - busy) * 1000.0));
        }
        // Measured after the wait, so the next frame is told the full time that passed and not
        // just the busy part.
        delta = SecondsSince(frameStart);
        frameStart = SDL_GetPerformanceCounter();
    }

    bool ok = true;
    if (!options.recordPath.empty()) {
        ok = platform->Recorder().Save(options.recordPath) && ok;
    }
    if (!options.screenshotPath.empty()) {
        if (platform->GetScreen().SaveScreenshot(options.screenshotPath)) {
            Log::Info("Saved the screenshot " + options.screenshotPath);
        } else {
            ok = false;
        }
    }
    return ok;
}

}  // namespace Engine
