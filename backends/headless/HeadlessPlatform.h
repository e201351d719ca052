#pragma once
// Runs a runtime without a window, deterministically: every frame lasts exactly 1 / fps seconds,
// input comes from a script (ScriptedInput) fed frame by frame, and the screen is rasterised in
// software (SoftwareScreen) into a frame buffer of the given size, so screenshots work without a
// display. No audio device is opened: sound stays in the engine's audio model.
//
// Script frame numbers are the engine's frame count (the first frame is 1), so an event planned for
// frame n is seen by the input polling of frame n.

#include <cstdint>
#include <string>

#include "backends/headless/SoftwareScreen.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"

namespace Engine {

class Runtime;

struct HeadlessOptions {
    int width = 1280;  // screen pixels; at least 1
    int height = 720;
    double fps = 60;  // frames per second of game time; values <= 0 use 60
};

class HeadlessPlatform {
public:
    // Sets the engine's Screen to the options' size and attaches a SoftwareScreen to the runtime,
    // which must outlive the platform.
    HeadlessPlatform(Runtime& runtime, const HeadlessOptions& options);

    // Replaces the planned input.
    void SetScript(ScriptedInput script) { script_ = std::move(script); }
    const ScriptedInput& Script() const { return script_; }

    // Every event fed from now on is also recorded, in the replay format.
    void StartRecording() { recording_ = true; }
    InputRecorder& Recorder() { return recorder_; }

    // Feeds the script's events for the coming frame (recording them when asked) and runs it.
    void RunFrame();
    void RunFrames(int count);
    // The engine's frame count: frames run so far.
    std::int64_t FrameCount() const;
    double FrameSeconds() const { return frameSeconds_; }

    SoftwareScreen& GetScreen() { return screen_; }
    // See SoftwareScreen::SaveScreenshot: the last frame rasterised.
    bool SaveScreenshot(const std::string& path) const { return screen_.SaveScreenshot(path); }

private:
    Runtime& runtime_;
    double frameSeconds_;
    SoftwareScreen screen_;
    ScriptedInput script_;
    InputRecorder recorder_;
    bool recording_ = false;
};

}  // namespace Engine
