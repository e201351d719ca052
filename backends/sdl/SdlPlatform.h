#pragma once
// The desktop platform: an SDL window showing the runtime's frames, and the window's mouse, touch
// and keyboard events fed to the runtime's input.
//
// Each frame is rasterised on the CPU (SoftwareScreen, the same pixels as headless screenshots) and
// uploaded to the window (SdlWindow). SDL events become engine input through SdlEventTranslator;
// a resize sets the engine's Screen to the window's new size, and closing the window ends the run.

#include <memory>
#include <string>

#include "backends/headless/SoftwareScreen.h"
#include "backends/sdl/SdlEventTranslator.h"
#include "backends/sdl/SdlWindow.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"

namespace Engine {

class Runtime;

class SdlPlatform {
public:
    // Opens the window and attaches to the runtime (which must outlive the platform), setting the
    // engine's Screen to the window's size. Empty, with `error` saying why, when no window can be
    // opened.
    static std::unique_ptr<SdlPlatform> Open(Runtime& runtime, const SdlWindowOptions& options,
                                             std::string& error);

    // Planned input fed on top of the window's events (a replay watched in the window).
    void SetScript(ScriptedInput script) { script_ = std::move(script); }
    // Every event fed from now on is also recorded, in the replay format.
    void StartRecording() { recording_ = true; }
    InputRecorder& Recorder() { return recorder_; }

    // Takes the window's pending events, feeds them (and the script's) to the coming frame, and
    // applies resizes. False once the user closed the window (the events are still fed).
    bool PumpEvents();
    // Runs the coming frame, `realDeltaSeconds` long, and shows it.
    void RunFrame(double realDeltaSeconds);

    SoftwareScreen& GetScreen() { return screen_; }
    SdlWindow& GetWindow() { return *window_; }

private:
    SdlPlatform(Runtime& runtime, std::unique_ptr<SdlWindow> window);

    Runtime& runtime_;
    std::unique_ptr<SdlWindow> window_;
    SoftwareScreen screen_;
    SdlEventTranslator translator_;
    ScriptedInput script_;
    InputRecorder recorder_;
    bool recording_ = false;
};

}  // namespace Engine
