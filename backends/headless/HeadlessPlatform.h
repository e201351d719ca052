#pragma once
// Runs a runtime without a window, deterministically: every frame lasts exactly 1 / fps seconds,
// input comes from a script (FrameInput) and the screen is rasterised in software (SoftwareScreen)
// into a frame buffer of the given size, so screenshots work without a display. Sound goes to the
// silent device (engine/audio/SilentAudioDevice.h): it is mixed for each frame's duration and
// dropped, so play positions advance with the frame clock.

#include "backends/headless/Platform.h"

namespace Engine {

struct HeadlessOptions {
    int width = 1280;  // screen pixels; at least 1
    int height = 720;
    double fps = 60;  // frames per second of game time; values <= 0 use 60
};

class HeadlessPlatform final : public Platform {
public:
    // Sets the engine's Screen to the options' size. The runtime must outlive the platform.
    HeadlessPlatform(Runtime& runtime, const HeadlessOptions& options);

    // Feeds the script's events for the coming frame and runs it; always true.
    bool RunFrame() override;
    void RunFrames(int count);
    bool HasWindow() const override { return false; }

    double FrameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
};

}  // namespace Engine
